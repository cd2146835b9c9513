#include <benchmark/benchmark.h>

#include <string>

#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/castle/CastleStructureSettings.h"
#include "game/bowhold/castle/Registration.h"
#include "game/bowhold/castle/SectionPart.h"
#include "game/bowhold/units/Registration.h"
#include "gameplay/talvo/damage/Registration.h"

namespace {

/// The shipped sections of a fully upgraded castle, built side by side as the castle places
/// them (hundreds of touching stone blocks, none of them moving).
void AddFullCastle(engine::World& world) {
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    talvo::damage::RegisterDamageComponents();
    game::bowhold::RegisterUnitComponents();
    game::bowhold::RegisterCastleComponents();
    auto structure = engine::Resources::LoadSettings<game::bowhold::CastleStructureSettings>(
        game::bowhold::CastleStructureSettings::Path);
    float x = -2.0f;
    for (const std::string& path : structure->orderedCastleSections) {
        engine::GameObject* site = world.CreateObject("Site");
        site->GetTransform().SetPosition({x, 0.0f, 0.0f});
        engine::Resources::LoadTemplate(path)->Instantiate(world, &site->GetTransform());
        x -= 4.0f;
    }
}

/// One physics step beside a standing castle: a wall of blocks at rest should cost little,
/// since no two of its blocks can move.
void BM_CastleStandingStep(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::PhysicsWorld physics(engine);
    AddFullCastle(engine.GetWorld());
    physics.Step(0.02f);
    for (auto _ : state)
        physics.Step(0.02f);
}
BENCHMARK(BM_CastleStandingStep)->Unit(benchmark::kMicrosecond);

/// Physics steps while every loose stone of a full castle flies, as after the final throw: the
/// 45 steps of the 0.9 s before the stones vanish, each stone thrown straight up.
void BM_CastleFallingStep(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::PhysicsWorld physics(engine);
    AddFullCastle(engine.GetWorld());
    for (auto* part : engine.GetWorld().FindAll<game::bowhold::SectionPart>()) {
        part->SetActive(true);
        part->rb->AddForce({0.0f, 30.0f, 0.0f}, engine::ForceMode::Impulse);
    }
    for (auto _ : state)
        physics.Step(0.02f);
}
BENCHMARK(BM_CastleFallingStep)->Iterations(45)->Unit(benchmark::kMicrosecond);

}  // namespace
