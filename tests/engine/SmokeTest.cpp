/*
 * Checks that an engine on a manual clock calls a component's Update once per advanced frame:
 * three frames of 0.02 s give three updates.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

struct Counter : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(EngineSmoke, UpdatesRunEveryFrame) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Engine engine(std::move(options));
    auto* counter = engine.GetWorld().CreateObject("a")->AddComponent<Counter>();
    engine.Advance(0.02, 3);
    EXPECT_EQ(counter->updates, 3);
}

}  // namespace
