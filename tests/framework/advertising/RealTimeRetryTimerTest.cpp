/*
 * Checks that a retry timer with a zero delay still defers its callback to a later frame, and that
 * a time scale of zero does not hold it back.
 */
#include "framework/corvane/advertising/providers/RealTimeRetryTimer.h"

#include <gtest/gtest.h>

#include "engine/ManualEngine.h"

namespace corvane::advertising {
namespace {

class RealTimeRetryTimerTest : public enginetest::ManualEngineTest {};

TEST_F(RealTimeRetryTimerTest, RunsTheCallbackLaterOnTheMainThreadEvenWhenTimeStands) {
    engine.GetTime().timeScale = 0.0f;
    RealTimeRetryTimer timer;
    int calls = 0;
    timer.After(0.0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace corvane::advertising
