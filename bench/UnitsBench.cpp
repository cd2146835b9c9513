#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleSetup.h"
#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/units/Unit.h"

namespace {

using nlohmann::json;

constexpr int kUnits = 200;

/// The test battle's set-up with `kUnits` enemies in ranks of 20 from x = 6 on, sent against a
/// wall of 40 m at x = 0, and no archers.
json BattleScene() {
    json placeholders = json::array();
    json refs = json::array();
    for (int i = 0; i < kUnits; ++i) {
        const std::string id = "enemy" + std::to_string(i);
        placeholders.push_back(
            {{"name", bench::kEnemyTypes[i % std::size(bench::kEnemyTypes)]},
             {"id", id},
             {"position", {6.0 + 1.5 * (i / 20), 0, -19.0 + 2.0 * (i % 20)}},
             {"rotation", {0, -90, 0}},
             {"components",
              {{{"type", "UnitPlaceholder"},
                {"fields",
                 {{"unitType", bench::kEnemyTypes[i % std::size(bench::kEnemyTypes)]}}}}}}});
        refs.push_back({{"ref", id}});
    }
    json box = {{"type", "MeshRenderer"}, {"fields", {{"mesh", "Box"}}}};
    return {
        {"objects",
         {{{"name", "SceneContext"},
           {"components", {{{"type", "SceneContext"}}, {{"type", "TestBattleInstaller"}}}}},
          {{"name", "Ground"},
           {"components",
            {{{"type", "BoxCollider"},
              {"fields", {{"center", {0, -0.5, 0}}, {"size", {200, 1, 200}}}}}}}},
          {{"name", "Wall"},
           {"position", {0, 1.5, 0}},
           {"components",
            {{{"type", "DamageHandler"},
              {"id", "wallHealth"},
              {"fields", {{"maxHealth", 100000000}}}},
             {{"type", "AttackReceiver"}, {"id", "wallReceiver"}},
             {{"type", "UnitDefence"}},
             {{"type", "BoxCollider"}, {"fields", {{"size", {1, 3, 40}}}}}}},
           {"children", {{{"name", "Stones"}, {"scale", {1, 3, 40}}, {"components", {box}}}}}},
          {{"name", "Enemies"},
           {"id", "enemies"},
           {"components", {{{"type", "UnitsSpawner"}, {"fields", {{"UnitPlaceholders", refs}}}}}},
           {"children", placeholders}},
          {{"name", "Archers"},
           {"id", "archers"},
           {"components",
            {{{"type", "UnitsSpawner"}, {"fields", {{"UnitPlaceholders", json::array()}}}}}}},
          {{"name", "TestBattle"},
           {"components",
            {{{"type", "UnitsTestBattle"},
              {"fields",
               {{"enemies", {{"ref", "enemies"}}},
                {"archers", {{"ref", "archers"}}},
                {"wall", {{"ref", "wallReceiver"}}},
                {"separateLayers", {{{"a", 8}, {"b", 9}}, {{"a", 9}, {"b", 9}}}}}}}}}}}}};
}

/// A running battle of `kUnits` units of the real templates, with their state machines,
/// animators, attack rules and status machines, on the manual clock at 60 frames a second.
class UnitsBattle {
public:
    UnitsBattle() : engine_(bench::ManualOptions()), physics_(engine_) {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        bench::RegisterBattleComponents();
        auto scene = engine::Template::FromScene(BattleScene(), "UnitsBench");
        for (auto& root : scene->Build(engine_.GetWorld()))
            engine_.GetWorld().Attach(std::move(root), nullptr);
    }
    /// Units spawned: fewer than `kUnits` means the battle did not start.
    size_t Units() {
        engine::GameObject* enemies = engine_.GetWorld().Find("Enemies");
        return enemies != nullptr ? enemies->GetComponentsInChildren<game::bowhold::Unit>().size()
                                  : 0;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_.Advance(1.0 / 60.0);
    }

private:
    engine::Engine engine_;
    engine::PhysicsWorld physics_;
};

/// `warmUp` seconds after the spawn, then one frame per iteration: at 0 s every unit walks,
/// from 25 s on every unit stands at the wall striking it on its cooldown.
void RunUnitsBattle(benchmark::State& state, double warmUp) {
    UnitsBattle battle;
    battle.Frames(static_cast<int>(warmUp * 60.0) + 1);
    if (battle.Units() != kUnits) {
        state.SkipWithError("the battle did not spawn its units; see the log");
        return;
    }
    for (auto _ : state)
        battle.Frames(1);
    state.SetItemsProcessed(state.iterations() * kUnits);
    state.counters["s/unit"] =
        benchmark::Counter(double(state.iterations()) * kUnits,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UnitsWalking(benchmark::State& state) {
    RunUnitsBattle(state, 0.0);
}
BENCHMARK(BM_UnitsWalking)->Iterations(240)->Unit(benchmark::kMicrosecond);

void BM_UnitsAttacking(benchmark::State& state) {
    RunUnitsBattle(state, 25.0);
}
BENCHMARK(BM_UnitsAttacking)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
