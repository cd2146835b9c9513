#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleSetup.h"
#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/BareScene.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/cameras/CamerasSettings.h"
#include "game/bowhold/cameras/GameCamerasController.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleAssembly.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/castle/CastleStructureSettings.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/targets/AttackTarget.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/testbattle/TestBattleInstaller.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/units/IMovement.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowFactory.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

/// Units per rank across the field, metres between ranks and files, the first rank's x.
constexpr int kFiles = 20;
constexpr float kSpacing = 1.6f;
constexpr float kFront = 8.0f;
/// Where the bare scene's bodies stop: the melee units' reach short of the castle's front.
constexpr float kStopX = -2.5f;
constexpr float kWalkSpeed = 1.7f;
/// Where the castle is built (its parent's x), and the archers on it.
constexpr float kCastleX = -4.0f;
constexpr int32_t kArchers = 8;

engine::Vec3 RankPosition(int i) {
    return {kFront + kSpacing * float(i / kFiles), 0,
            kSpacing * (float(i % kFiles) - (kFiles - 1) / 2.0f)};
}

/// An aim nobody drags: the volleys here are loosed by the benchmark itself.
struct IdleAim : game::bowhold::IPlayerInput {
    float Strength() const override { return 0.0f; }
    engine::Vec2 Direction() const override { return engine::Vec2(0.0f); }
    void Enable() override {}
    void Disable() override {}
};

struct FixedLevel : game::bowhold::ILevelViewProvider {
    game::bowhold::LevelView* level = nullptr;
    game::bowhold::LevelView* Level() const override { return level; }
    void FindLevelView() override {}
};

/// The level's battle as the game runs it: the enemies parent spawns `n` enemies of the real
/// templates, the director gives them their targets ten times a second, and they march on the
/// shipped castle and strike it; physics steps every 0.02 s of the 1/60 s frames.
class Battle {
public:
    explicit Battle(int n, int32_t archers = kArchers)
        : engine_(bench::ManualOptions()), physics_(engine_), archers_(archers) {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        bench::RegisterBattleComponents();
        physics_.SetLayersCollide(8, 9, false);
        physics_.SetLayersCollide(9, 9, false);
        engine::World& world = engine_.GetWorld();
        Install(world);
        BuildField(world);
        game::bowhold::EnemiesParent* enemies = BuildEnemies(world, n);
        auto* view = world.CreateObject("Level")->AddComponent<game::bowhold::LevelView>();
        view->Inject(bus_);
        view->enemiesParent = enemies;
        levels_->level = view;
        enemies->SpawnUnits();
        director_ = std::make_shared<game::bowhold::BattlefieldDirector>(
            container_.Resolve<game::bowhold::TargetsProvider>(), bus_, levels_, routines_);
        director_->Initialize();
        director_->StartDirecting();
        enemies_ = enemies;
    }
    ~Battle() { director_->Dispose(); }

    size_t Units() const { return enemies_->Units().size(); }
    game::bowhold::Castle& CastleInstance() const { return *castle_; }
    game::bowhold::EnemiesParent& Enemies() const { return *enemies_; }
    engine::Container& GetContainer() { return container_; }
    engine::World& GetWorld() { return engine_.GetWorld(); }
    /// Where the enemies strike the castle.
    float CastleFront() const { return wallTarget_->Position().x; }
    void Frames(int count) { engine_.Advance(1.0 / 60.0, count); }
    /// Every rigid body of the battle (the units' bodies and parts).
    std::vector<engine::Rigidbody*> Bodies() const {
        std::vector<engine::Rigidbody*> out;
        for (auto* unit : enemies_->GetGameObject().GetComponentsInChildren<engine::Rigidbody>())
            out.push_back(unit);
        return out;
    }

    /// The castle's box colliders as world centres and half sizes (rotations left out).
    std::vector<std::pair<engine::Vec3, engine::Vec3>> CastleBoxes() const {
        std::vector<std::pair<engine::Vec3, engine::Vec3>> out;
        for (auto* box : castle_->GetGameObject().GetComponentsInChildren<engine::BoxCollider>()) {
            const engine::Transform& t = box->GetTransform();
            out.emplace_back(t.TransformPoint(box->center), box->size * t.LossyScale() * 0.5f);
        }
        return out;
    }

private:
    void Install(engine::World& world) {
        auto* installer =
            world.CreateObject("Installer")->AddComponent<game::bowhold::TestBattleInstaller>();
        installer->InstallBindings(container_);
        bus_->DeclareSignal<game::bowhold::LevelProgressChanged>();
        bus_->DeclareSignal<game::bowhold::EnemyDied>();
        game::levelbased::DeclareLevelSignals(*bus_);
        container_.Bind<engine::SignalBus>().FromInstance(bus_);
        // The castle's bow and its volley camera, which the benchmark leaves idle.
        container_.Bind<game::bowhold::GameCamerasControllerProvider>().AsSingle();
        container_.Bind<game::bowhold::CamerasSettings>().AsSingle();
        container_.Bind<game::bowhold::IPlayerInput>().To<IdleAim>().AsSingle();
        container_.Build();
        auto* routines =
            world.CreateObject("Routines")->AddComponent<corvane::core::FrameRoutineProvider>();
        routines_ = std::shared_ptr<corvane::core::IFrameRoutineProvider>(std::shared_ptr<void>(),
                                                                          routines);
    }

    /// The ground and the castle of every section with `kArchers` archers; its wall target
    /// stands where the castle's front meets the enemies' line, as the level flow puts it.
    void BuildField(engine::World& world) {
        engine::GameObject* ground = world.CreateObject("Ground");
        auto* floor = ground->AddComponent<engine::BoxCollider>();
        floor->center = {0, -0.5f, 0};
        floor->size = {200, 1, 200};
        // Added enabled, so it joined the world with the default size.
        floor->Refresh();
        engine::GameObject* site = world.CreateObject("CastleSite");
        site->GetTransform().SetPosition({kCastleX, 0, 0});
        auto settings = engine::Resources::LoadSettings<game::bowhold::CastleStructureSettings>(
            game::bowhold::CastleStructureSettings::Path);
        castle_ = &game::bowhold::castleassembly::BuildCastle(
            container_, *settings, &site->GetTransform(),
            int32_t(settings->orderedCastleSections.size()), archers_);
        // The assault must go on for the whole measurement: a pool no battle here empties.
        castle_->Defence->damageHandler->SetMaxHealth(100000000, true);
        const engine::Vec3 front = castle_->Defence->CurrentBounds().ClosestPoint({kFront, 0, 0});
        wallTarget_ = std::make_unique<game::bowhold::AttackTarget>(
            castle_->Defence->Receiver(), game::bowhold::TargetOwner::Player, front);
        container_.Resolve<game::bowhold::TargetsProvider>()->Add(*wallTarget_);
    }

    game::bowhold::EnemiesParent* BuildEnemies(engine::World& world, int n) {
        engine::GameObject* parent = world.CreateObject("Enemies");
        parent->GetTransform().SetPosition({kFront, 0, 0});
        auto* spawner = parent->AddComponent<game::bowhold::UnitsSpawner>();
        for (int i = 0; i < n; ++i) {
            const char* type = bench::kEnemyTypes[i % std::size(bench::kEnemyTypes)];
            engine::GameObject* spot = world.CreateObject(type, &parent->GetTransform());
            spot->GetTransform().SetPosition(RankPosition(i));
            auto* placeholder =
                container_.InstantiateComponent<game::bowhold::UnitPlaceholder>(*spot);
            placeholder->unitType = type;
            spawner->UnitPlaceholders.emplace_back(placeholder);
        }
        auto* enemies = container_.InstantiateComponent<game::bowhold::EnemiesParent>(*parent);
        enemies->unitsSpawner = spawner;
        return enemies;
    }

    engine::Engine engine_;
    engine::PhysicsWorld physics_;
    int32_t archers_;
    engine::Container container_;
    std::shared_ptr<engine::SignalBus> bus_ = std::make_shared<engine::SignalBus>();
    std::shared_ptr<FixedLevel> levels_ = std::make_shared<FixedLevel>();
    std::shared_ptr<corvane::core::IFrameRoutineProvider> routines_;
    std::shared_ptr<game::bowhold::BattlefieldDirector> director_;
    game::bowhold::Castle* castle_ = nullptr;
    std::unique_ptr<game::bowhold::AttackTarget> wallTarget_;
    game::bowhold::EnemiesParent* enemies_ = nullptr;
};

/// `warmUp` seconds after the spawn, then one 1/60 s frame per iteration.
void RunBattle(benchmark::State& state, double warmUp) {
    const int n = int(state.range(0));
    Battle battle(n);
    battle.Frames(int(warmUp * 60.0) + 1);
    if (battle.Units() != size_t(n)) {
        state.SkipWithError("the battle did not spawn its units; see the log");
        return;
    }
    state.counters["bodies"] = double(battle.Bodies().size());
    state.counters["front_x"] = battle.CastleFront();
    for (auto _ : state)
        battle.Frames(1);
    state.SetItemsProcessed(state.iterations() * n);
}

/// Frames of the march: every enemy walks towards the wall.
void BM_BattleMarching(benchmark::State& state) {
    RunBattle(state, 0.0);
}
BENCHMARK(BM_BattleMarching)
    ->Arg(0)
    ->Arg(100)
    ->Arg(400)
    ->Iterations(240)
    ->Unit(benchmark::kMicrosecond);

/// Frames of the assault: every enemy stands at the wall striking it.
void BM_BattleAttacking(benchmark::State& state) {
    RunBattle(state, 40.0);
}
BENCHMARK(BM_BattleAttacking)->Arg(100)->Arg(400)->Iterations(300)->Unit(benchmark::kMicrosecond);

/// The same bodies straight on Bullet: the castle's boxes static, the units' bodies kinematic
/// boxes where they stand, marching at walking pace until their reach short of the castle, one
/// step per frame: the floor of what a battle frame can cost in physics alone.
class BareField {
public:
    size_t Bodies() const { return bodies_.size() + fixed_; }
    void Step(float dt) {
        for (Body& body : bodies_) {
            body.position.x = std::max(kStopX, body.position.x - kWalkSpeed * dt);
            scene_.MoveTo(body.id, body.position);
        }
        scene_.Step(dt);
    }

protected:
    /// The ground, the castle's boxes (static) and the units' bodies (marching).
    template <typename B>
    void AddCastleAndUnits(const B& battle) {
        scene_.AddBox({0, -0.5f, 0}, {100, 0.5f, 100}, 0);
        for (const auto& [centre, half] : battle.CastleBoxes())
            scene_.AddBox(centre, half, 0);
        for (engine::Rigidbody* body : battle.Bodies())
            Add(body->GetTransform().Position(), {0.12f, 0.2f, 0.12f}, true);
    }
    /// A kinematic box that marches with the units when `moving`, else stays put.
    void Add(const engine::Vec3& p, const engine::Vec3& half, bool moving) {
        const int id = scene_.AddBox(p, half, 0);
        scene_.MakeKinematic(id);
        if (moving)
            bodies_.push_back({id, p});
        else
            ++fixed_;
    }

private:
    struct Body {
        int id;
        engine::Vec3 position;
    };
    engine::BareScene scene_;
    std::vector<Body> bodies_;
    size_t fixed_ = 0;
};

class BareBattle : public BareField {
public:
    explicit BareBattle(int n) { AddCastleAndUnits(Battle(n)); }
};

void BM_BareBattleStep(benchmark::State& state) {
    BareBattle bare(int(state.range(0)));
    state.counters["bodies"] = double(bare.Bodies());
    for (auto _ : state)
        bare.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareBattleStep)->Arg(100)->Arg(400)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

constexpr float kVolleyAngle = 45.0f;
constexpr int kVolleyFrames = 60;

/// The assault under fire: the castle's archers loose a volley at random enemies every
/// second, and `stuck` arrows already stick out of the ground and the enemies, every enemy
/// made too tough to fall so that the field stays the same for the whole measurement.
class VolleyBattle {
public:
    VolleyBattle(int enemies, int32_t archers, int stuck) : battle_(enemies, archers) {
        battle_.Frames(61);
        for (auto* health : battle_.Enemies()
                                .GetGameObject()
                                .GetComponentsInChildren<talvo::damage::DamageHandler>())
            health->SetMaxHealth(100000000, true);
        holder_ = battle_.GetWorld().CreateObject("Arrows");
        factory_ = battle_.GetContainer().Resolve<game::bowhold::IArrowFactory>();
        StickArrows(stuck);
    }

    game::bowhold::Castle& Castle() const { return battle_.CastleInstance(); }
    int Stuck() const { return stuck_; }
    size_t Arrows() const { return ArrowPlaces().size(); }
    /// Where each arrow is now, and whether it is carried (stuck in something that moves
    /// rather than in the ground).
    std::vector<std::pair<engine::Vec3, bool>> ArrowPlaces() const {
        std::vector<std::pair<engine::Vec3, bool>> out;
        for (const auto& arrow : arrows_) {
            if (game::bowhold::Arrow* a = arrow.Get()) {
                const engine::Transform* parent = a->GetTransform().GetParent();
                const bool carried = parent != nullptr && parent != &holder_->GetTransform() &&
                                     parent->GetGameObject().GetName() != "Ground";
                out.emplace_back(a->GetTransform().Position(), carried);
            }
        }
        return out;
    }
    std::vector<engine::Rigidbody*> Bodies() const { return battle_.Bodies(); }
    std::vector<std::pair<engine::Vec3, engine::Vec3>> CastleBoxes() const {
        return battle_.CastleBoxes();
    }

    void Frame() {
        if (frame_++ % kVolleyFrames == 0)
            Volley();
        battle_.Frames(1);
    }

private:
    /// Drops `count` arrows a little above enemies and the ground in turn, until they stick.
    void StickArrows(int count) {
        std::vector<game::bowhold::Unit*> units;
        for (auto& unit : battle_.Enemies().Units()) {
            if (unit.Get() != nullptr)
                units.push_back(unit.Get());
        }
        engine::Random random(11);
        std::vector<game::bowhold::Arrow*> dropped;
        for (int i = 0; i < count; ++i) {
            game::bowhold::Arrow& arrow = factory_->Create(holder_->GetTransform());
            const engine::Vec3 spread(random.Range(-0.3f, 0.3f), random.Range(2.2f, 3.0f),
                                      random.Range(-0.2f, 0.2f));
            engine::Vec3 from = i % 2 == 0 && !units.empty()
                                    ? units[size_t(i / 2) % units.size()]->Position() + spread
                                    : engine::Vec3(random.Range(kFront, kFront + 30.0f), 0.8f,
                                                   random.Range(-16.0f, 16.0f));
            arrow.GetTransform().SetPosition(from);
            Follow(arrow);
            dropped.push_back(&arrow);
        }
        // Shot once they have started, as the archers' arrows are: steeply down and forward.
        battle_.Frames(1);
        for (game::bowhold::Arrow* arrow : dropped)
            arrow->Shoot({0.3f, -1.0f, 0.0f}, 4.0f);
        for (int frame = 0; frame < 600 && stuck_ < count; ++frame)
            battle_.Frames(1);
    }

    void Volley() {
        const auto& enemies = battle_.Enemies().Units();
        engine::Random& random = engine::Engine::Get().GetRandom();
        for (game::bowhold::AllyRangeUnit* archer : Castle().RangeUnitsDetachment->LiveUnits()) {
            game::bowhold::Unit* enemy =
                enemies[size_t(random.Range(0, int(enemies.size())))].Get();
            if (enemy == nullptr)
                continue;
            const engine::Vec3 from = archer->ShootingAnchor().Position();
            const engine::Vec3 to = enemy->Position() + engine::Vec3(0, 1, 0);
            const engine::Vec3 flat = glm::normalize(engine::Vec3(to.x - from.x, 0, to.z - from.z));
            const float p = kVolleyAngle * engine::kDeg2Rad;
            const engine::Vec3 direction(std::cos(p) * flat.x, std::sin(p), std::cos(p) * flat.z);
            const float speed = game::bowhold::ProjectilesPhysics::GetCheckedStartSpeed(
                from, to, kVolleyAngle, 40.0f);
            releases_.push_back(archer->Release(direction, speed));
        }
        std::erase_if(releases_, [this](engine::Task<engine::Handle<game::bowhold::Arrow>>& t) {
            if (!t.IsDone())
                return false;
            if (game::bowhold::Arrow* arrow = t.Result().Get())
                Follow(*arrow);
            return true;
        });
    }

    void Follow(game::bowhold::Arrow& arrow) {
        arrows_.emplace_back(&arrow);
        subscriptions_.push_back(arrow.OnStuck.Subscribe([this] { ++stuck_; }));
    }

    Battle battle_;
    engine::GameObject* holder_ = nullptr;
    std::shared_ptr<game::bowhold::IArrowFactory> factory_;
    std::vector<engine::Handle<game::bowhold::Arrow>> arrows_;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<engine::Task<engine::Handle<game::bowhold::Arrow>>> releases_;
    int stuck_ = 0;
    int64_t frame_ = 0;
};

/// Frames of the assault under volleys: 100 or 400 enemies, 20 archers, none or 1000 stuck
/// arrows.
void BM_BattleVolleys(benchmark::State& state) {
    VolleyBattle battle(int(state.range(0)), int32_t(state.range(1)), int(state.range(2)));
    state.counters["stuck"] = double(battle.Stuck());
    for (auto _ : state)
        battle.Frame();
    state.counters["arrows"] = double(battle.Arrows());
}
BENCHMARK(BM_BattleVolleys)
    ->Args({100, 20, 0})
    ->Args({100, 20, 1000})
    ->Args({400, 20, 1000})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

/// The bodies of `BM_BattleVolleys` straight on Bullet: the castle and the units as in
/// `BareBattle`, and every arrow a small kinematic box where it stands, those in enemies
/// carried along with them: what the same bodies cost in physics alone.
class BareVolleyBattle : public BareField {
public:
    BareVolleyBattle(int enemies, int32_t archers, int stuck) {
        VolleyBattle battle(enemies, archers, stuck);
        AddCastleAndUnits(battle);
        for (const auto& [position, carried] : battle.ArrowPlaces())
            Add(position, {0.03f, 0.03f, 0.4f}, carried);
    }
};

void BM_BareVolleyStep(benchmark::State& state) {
    BareVolleyBattle bare(int(state.range(0)), int32_t(state.range(1)), int(state.range(2)));
    state.counters["bodies"] = double(bare.Bodies());
    for (auto _ : state)
        bare.Step(0.02f);
}
BENCHMARK(BM_BareVolleyStep)
    ->Args({100, 20, 0})
    ->Args({100, 20, 1000})
    ->Args({400, 20, 1000})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
