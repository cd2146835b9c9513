/*
 * Checks that the tracker passes on the application's pause and quit signals from its
 * initialisation until its destruction, and that it also works with no engine running.
 */
#include "framework/corvane/core/PauseTracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/di/Container.h"
#include "tests/engine/ManualEngine.h"

namespace {

class PauseTrackerTest : public enginetest::ManualEngineTest {};

TEST_F(PauseTrackerTest, RelaysTheApplicationsPauseResumeAndQuitOnceInitialised) {
    // The fixture's member named engine does not get in the way here, because a name before "::"
    // is looked up only among namespaces and types.
    engine::Container container;
    container.BindInterfacesAndSelfTo<corvane::core::PauseTracker>().AsSingle();
    auto tracker = container.Resolve<corvane::core::PauseTracker>();
    std::vector<bool> pauses;
    int quits = 0;
    engine::Subscription paused =
        tracker->ApplicationPaused.Subscribe([&](bool p) { pauses.push_back(p); });
    engine::Subscription quit = tracker->ApplicationQuit.Subscribe([&] { ++quits; });

    engine.App().onPause.Invoke(true);
    EXPECT_TRUE(pauses.empty()) << "silent until the container initialises it";

    // Build is what initialises the tracker. The pause sent before it is not repeated afterwards,
    // so the list starts with the second one.
    container.Build();
    engine.App().onPause.Invoke(true);
    EXPECT_TRUE(tracker->IsPaused());
    engine.App().onPause.Invoke(false);
    engine.App().onQuit.Invoke();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(tracker->IsPaused());
    EXPECT_EQ(quits, 1);
}

TEST_F(PauseTrackerTest, EndsItsSubscriptionsWithItself) {
    // Held in an optional so that it can be destroyed while the engine lives on.
    std::optional<corvane::core::PauseTracker> tracker(std::in_place);
    tracker->Initialize();
    EXPECT_EQ(engine.App().onPause.ListenerCount(), 1u);
    tracker.reset();
    EXPECT_EQ(engine.App().onPause.ListenerCount(), 0u);
    // Must reach no listener, as the tracker is gone.
    engine.App().onPause.Invoke(true);
}

TEST(PauseTrackerWithoutEngineTest, StaysSilentWithoutAnEngine) {
    corvane::core::PauseTracker tracker;
    EXPECT_NO_THROW(tracker.Initialize());
    EXPECT_FALSE(tracker.IsPaused());
}

}  // namespace
