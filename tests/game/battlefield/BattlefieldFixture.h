#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/AttackerSettings.h"
#include "game/bowhold/units/IAttackReceiver.h"
#include "game/bowhold/units/IAttacker.h"
#include "game/bowhold/units/IMovement.h"
#include "game/bowhold/units/IUnitFactory.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitAttack.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/AttackInfo.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace battlefieldtest {

/// Keeps the orders the director gives.
struct FakeAttacker : engine::Component, game::bowhold::IAttacker {
    struct Order {
        talvo::damage::AttackReceiver* target;
        engine::Vec3 targetPosition;
        engine::Vec3 spot;
    };
    game::bowhold::AttackerSettings settings;
    game::bowhold::UnitAttack attack;
    std::vector<Order> orders;

    const game::bowhold::AttackerSettings& AttackSettings() const override { return settings; }
    const game::bowhold::UnitAttack& CurrentAttack() const override { return attack; }
    // Answers with the spot of the newest order, not its targetPosition, and with the zero vector
    // before the first order.
    engine::Vec3 CurrentTargetPosition() const override {
        return orders.empty() ? engine::Vec3{0.0f} : orders.back().spot;
    }
    float LastAttackTime() const override { return 0.0f; }
    // Leaves no trace in orders; the overload that also takes a position and a spot is the one
    // that records.
    void UpdateAttackTarget(talvo::damage::AttackReceiver*) override {}
    void UpdateAttackTarget(talvo::damage::AttackReceiver* target,
                            const engine::Vec3& targetPosition, const engine::Vec3& spot) override {
        orders.push_back({target, targetPosition, spot});
    }
    void AttackTarget(talvo::damage::AttackReceiver*) override {}
};

/// Lives until `Kill`.
struct FakeReceiver : engine::Component, game::bowhold::IAttackReceiver {
    bool alive = true;
    engine::Event<> death;

    // There is no real damage receiver behind this fake, so a unit made of these parts can die
    // through Kill alone.
    talvo::damage::AttackReceiver* Receiver() const override { return nullptr; }
    bool IsAlive() const override { return alive; }
    engine::Event<>& OnDeath() override { return death; }
    // Clears alive before raising the event, so a handler that asks IsAlive already sees a dead
    // unit. Each call raises the event again, so call it once per unit.
    void Kill() {
        alive = false;
        death.Invoke();
    }
};

/// Walks along `forward` at `speed` (for predictions only; it does not move).
struct FakeMovement : engine::Component, game::bowhold::IMovement {
    engine::Vec3 forward{-1.0f, 0.0f, 0.0f};
    // Zero means standing still, so a prediction made from these values stays at Position().
    float speed = 0.0f;

    engine::Vec3 Position() const override { return GetTransform().Position(); }
    engine::Vec3 ForwardDirection() const override { return forward; }
    float CurrentMovementSpeed() const override { return speed; }
};

/// The parts of a fake unit.
struct FakeUnit {
    game::bowhold::MeleeUnit* unit = nullptr;
    FakeAttacker* attacker = nullptr;
    FakeReceiver* receiver = nullptr;
    FakeMovement* movement = nullptr;
};

/// Makes units of fake parts with an attack of `reach` metres; every type is known.
struct FakeUnitFactory : game::bowhold::IUnitFactory {
    float reach = 2.0f;

    // Reads the fakes back from the unit's own game object, where Create put them. The unit
    // pointer is null when the unit is not a MeleeUnit.
    static FakeUnit PartsOf(game::bowhold::Unit& unit) {
        engine::GameObject& o = unit.GetGameObject();
        return {dynamic_cast<game::bowhold::MeleeUnit*>(&unit), o.GetComponent<FakeAttacker>(),
                o.GetComponent<FakeReceiver>(), o.GetComponent<FakeMovement>()};
    }

    // Names the object after the unit type, which lets tests tell units apart by GetName. The
    // three fakes go on before MeleeUnit, so the unit has its parts beside it from the moment it
    // is added.
    game::bowhold::Unit* Create(std::string_view unitType, engine::Transform* parent) override {
        engine::GameObject* o =
            engine::Engine::Get().GetWorld().CreateObject(std::string(unitType), parent);
        // Copies reach at creation, so changing it later affects only units made afterwards.
        o->AddComponent<FakeAttacker>()->attack.Distance = reach;
        o->AddComponent<FakeReceiver>();
        o->AddComponent<FakeMovement>();
        return o->AddComponent<game::bowhold::MeleeUnit>();
    }
};

/// Answers with the level view it is given.
struct FixedLevelViewProvider : game::bowhold::ILevelViewProvider {
    // Not owned, and null until a test sets it. FindLevelView does nothing, so the pointer stays
    // exactly as the test left it.
    game::bowhold::LevelView* level = nullptr;
    game::bowhold::LevelView* Level() const override { return level; }
    void FindLevelView() override {}
};

/// A signal as the fixture's journal notes it.
inline std::string Text(const game::bowhold::LevelProgressChanged& s) {
    // Cuts the six decimals of to_string to four characters without rounding: 2/3 gives "0.666667"
    // and so "0.66", and 1 gives "1.00".
    return "progress " + std::to_string(s.currentProgress).substr(0, 4);
}

/// A manual engine with the battle's signals declared, a targets registry, a unit factory of
/// fakes and a frame routine provider.
class BattlefieldTest : public enginetest::ManualEngineTest {
protected:
    // The members below already have their initial values when this body runs, so the bus exists
    // here. Signals are declared before any scene object is built that could fire or subscribe to
    // them.
    BattlefieldTest() {
        bus->DeclareSignal<game::bowhold::LevelProgressChanged>();
        bus->DeclareSignal<game::bowhold::EnemyDied>();
        bus->DeclareSignal<game::levelbased::LevelStarted>();
        // Declared with interfaces so that subscribers to ILevelEnding hear this signal and
        // LevelFailing too.
        bus->DeclareSignalWithInterfaces<game::levelbased::LevelCompleting>();
        bus->DeclareSignalWithInterfaces<game::levelbased::LevelFailing>();
        auto* routines =
            world.CreateObject("Routines")->AddComponent<corvane::core::FrameRoutineProvider>();
        // Aliases an empty shared_ptr, so the result points at the component without owning it.
        // The component belongs to its game object; an owning pointer would delete it a second
        // time.
        routineProvider = std::shared_ptr<corvane::core::IFrameRoutineProvider>(
            std::shared_ptr<void>(), routines);
    }

    /// A placeholder of `unitType` at `position` under `parent`.
    game::bowhold::UnitPlaceholder* MakePlaceholder(const std::string& unitType,
                                                    const engine::Vec3& position,
                                                    engine::Transform* parent = nullptr) {
        engine::GameObject* o = world.CreateObject("P " + unitType, parent);
        // A world position, set after parenting: under a parent at (20, 0, 0), a placeholder at
        // (18, 0, 2) has the local position (-2, 0, 2).
        o->GetTransform().SetPosition(position);
        auto* placeholder = o->AddComponent<game::bowhold::UnitPlaceholder>();
        placeholder->unitType = unitType;
        placeholder->Inject(factory);
        return placeholder;
    }

    /// An enemies parent at `position` over one placeholder per entry of `types`, the n-th
    /// at `positions[n]` (the parent's position when there are fewer).
    game::bowhold::EnemiesParent* MakeEnemies(const std::vector<std::string>& types,
                                              const std::vector<engine::Vec3>& positions = {},
                                              const engine::Vec3& position = {20, 0, 0}) {
        engine::GameObject* o = world.CreateObject("Enemies");
        // The parent is placed before its placeholders are made, since moving it afterwards would
        // carry them along.
        o->GetTransform().SetPosition(position);
        auto* spawner = o->AddComponent<game::bowhold::UnitsSpawner>();
        for (size_t i = 0; i < types.size(); ++i)
            spawner->UnitPlaceholders.emplace_back(MakePlaceholder(
                types[i], i < positions.size() ? positions[i] : position, &o->GetTransform()));
        auto* enemies = o->AddComponent<game::bowhold::EnemiesParent>();
        enemies->unitsSpawner = spawner;
        enemies->Inject(bus, targets);
        return enemies;
    }

    /// A castle of 10 health at the origin whose defence takes hits from the next frame on.
    game::bowhold::Castle* MakeCastle() {
        engine::GameObject* o = world.CreateObject("Castle");
        // Kept inactive while it is put together, so maxHealth and Defence are set before the
        // components come to life at SetActive(true).
        o->SetActive(false);
        o->AddComponent<talvo::damage::DamageHandler>()->maxHealth = 10;
        o->AddComponent<talvo::damage::AttackReceiver>();
        auto* defence = o->AddComponent<game::bowhold::CastleDefence>();
        auto* castle = o->AddComponent<game::bowhold::Castle>();
        castle->Defence = defence;
        o->SetActive(true);
        return castle;
    }

    /// Hits `castle` for all its health.
    static void Destroy(game::bowhold::Castle& castle) {
        talvo::damage::InitialAttack hit;
        // Matches the maxHealth of 10 set in MakeCastle; the two numbers must change together.
        hit.Damage = 10;
        castle.Defence->InitialAffectWith(hit);
    }

    /// A level view over `enemies` following `castle` (when given).
    game::bowhold::LevelView* MakeLevelView(game::bowhold::EnemiesParent& enemies,
                                            game::bowhold::Castle* castle = nullptr) {
        auto* view = world.CreateObject("Level")->AddComponent<game::bowhold::LevelView>();
        view->Inject(bus);
        view->enemiesParent = &enemies;
        if (castle != nullptr)
            view->WatchCastle(*castle);
        return view;
    }

    // Units come in the order of their placeholders, so index n is the n-th entry given to
    // MakeEnemies. Call it after spawning, because at() throws for an index that has no unit.
    static FakeUnit Enemy(const game::bowhold::EnemiesParent& enemies, size_t index) {
        return FakeUnitFactory::PartsOf(*enemies.Units().at(index));
    }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<game::bowhold::TargetsProvider> targets =
        std::make_shared<game::bowhold::TargetsProvider>();
    std::shared_ptr<FakeUnitFactory> factory = std::make_shared<FakeUnitFactory>();
    std::shared_ptr<corvane::core::IFrameRoutineProvider> routineProvider;
};

}  // namespace battlefieldtest
