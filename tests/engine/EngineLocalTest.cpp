#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ManualEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/ui/Screen.h"

namespace {

/// State one engine changes and the next one must not inherit.
struct LeftoverCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> isDefault;
};

class EngineLocalTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(EngineLocalTest, ALaterEngineStartsWithoutTheLeftoversOfAnEarlierOne) {
    const LeftoverCase& c = GetParam();
    {
        engine::Engine first(enginetest::ManualOptions());
        ASSERT_TRUE(c.isDefault());
        c.change();
        ASSERT_FALSE(c.isDefault()) << "the case changes nothing";
    }
    engine::Engine second(enginetest::ManualOptions());
    EXPECT_TRUE(c.isDefault());
}

INSTANTIATE_TEST_SUITE_P(
    State, EngineLocalTest,
    ::testing::Values(
        LeftoverCase{"ScreenSize", [] { engine::Screen::SetSize(800, 600); },
                     [] { return engine::Screen::Size() == engine::Vec2(1280, 720); }},
        LeftoverCase{"SafeArea",
                     [] {
                         engine::Screen::SetSafeArea(engine::Rect{{0, 40}, {1280, 640}});
                     },
                     [] { return engine::Screen::SafeArea().min == engine::Vec2(0.0f); }},
        LeftoverCase{"MixerLevel", [] { engine::AudioMixer::Main().SetFloat("music", -20.0f); },
                     [] { return engine::AudioMixer::Main().Linear("music") == 1.0f; }},
        LeftoverCase{"RenderEnvironment",
                     [] {
                         engine::RenderEnvironment env = engine::RenderEnvironment::Current();
                         env.fogDensity = 0.5f;
                         engine::RenderEnvironment::Apply(env);
                     },
                     [] { return engine::RenderEnvironment::Current().fogDensity == 0.01f; }},
        LeftoverCase{"EnabledInputAction",
                     [] {
                         // Outlives its engine, as a forgotten action of a test would.
                         static engine::InputAction kept("Kept", engine::InputActionType::Button);
                         kept.Enable();
                     },
                     [] { return engine::InputSystem::EnabledActions().empty(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineLocal, IsMadeOnFirstUseAndReplacedWhole) {
    struct Counter {
        int value = 0;
    };
    engine::Engine engine(enginetest::ManualOptions());
    EXPECT_EQ(engine.FindLocal<Counter>(), nullptr);
    engine.Local<Counter>().value = 3;
    EXPECT_EQ(engine.Local<Counter>().value, 3);
    engine.SetLocal(std::make_unique<Counter>());
    EXPECT_EQ(engine.FindLocal<Counter>()->value, 0);
}

}  // namespace
