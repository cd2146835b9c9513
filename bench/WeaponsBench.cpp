/*
 * Measures redrawing the aiming preview, in time and in heap allocations per frame. Two trajectory
 * lines are attached to one drawer by hand, without a container, and a full round of showing,
 * drawing and hiding is run first. Only then does allocation counting start, so the reported
 * figure describes steady dragging and not the set-up.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Allocations.h"
#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/weapons/Registration.h"
#include "game/bowhold/weapons/Trajectory.h"
#include "game/bowhold/weapons/TrajectoryDrawer.h"

namespace {

using game::bowhold::Trajectory;
using game::bowhold::TrajectoryDrawer;

// Builds a line as a child of the drawer's object. The returned pointer does not own it, and both
// lines are handed the same settings object.
Trajectory* AddLine(engine::GameObject& drawer,
                    std::shared_ptr<game::bowhold::TrajectorySettings> s) {
    engine::GameObject* object = drawer.GetWorld().CreateObject("Line", &drawer.GetTransform());
    auto* line = object->AddComponent<Trajectory>();
    line->trajectoryPoint = "Arrows/TrajectoryDot";
    line->Inject(std::move(s));
    return line;
}

/// One frame of the aiming preview while dragging: the live line of 150 dots redrawn with a
/// new aim, the ghost beside it. The dots are made by Init; a frame allocates nothing.
void BM_TrajectoryPreviewFrame(benchmark::State& state) {
    // The asset root and the component registrations come first, since the dots are loaded by a
    // resource path once `Init` runs.
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    game::bowhold::RegisterWeaponComponents();
    engine::Engine engine(bench::ManualOptions());
    engine::PhysicsWorld physics(engine);
    auto settings = std::make_shared<game::bowhold::TrajectorySettings>();
    settings->numberOfPoints = 150;
    engine::GameObject* root = engine.GetWorld().CreateObject("Drawer");
    auto* drawer = root->AddComponent<TrajectoryDrawer>();
    drawer->currentTrajectory = AddLine(*root, settings);
    drawer->lastTrajectory = AddLine(*root, settings);
    // Both lines must be assigned before this call.
    drawer->Init();
    drawer->Show();
    drawer->DrawPoints({1, 1, 0}, 10);
    drawer->Hide();
    drawer->Show();
    long frames = 0;
    bench::ResetAllocations();
    bench::CountAllocations(true);
    for (auto _ : state) {
        // Changes the aim every frame in a cycle of 50, from 0 to 0.98: frame 60 gives 10 × 0.02 =
        // 0.2, hence a direction of {1, 0.4, 0} and a second argument of 8.2.
        float lift = float(frames % 50) * 0.02f;
        drawer->DrawPoints({1, 0.2f + lift, 0}, 8 + lift);
        ++frames;
    }
    // Stops before the counters are filled in, as adding an entry there can allocate too.
    bench::CountAllocations(false);
    state.SetItemsProcessed(state.iterations() * settings->numberOfPoints);
    // Divided as doubles so rare allocations still show: 5 in 1000 frames read 0.005, not 0.
    state.counters["allocs/frame"] = double(bench::Allocations()) / double(frames);
}
BENCHMARK(BM_TrajectoryPreviewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
