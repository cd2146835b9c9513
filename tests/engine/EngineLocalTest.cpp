/*
 * Checks that state kept per engine starts fresh with each new engine, and that objects which
 * outlive an engine leave the right list. Engines are created in nested scopes, so one is
 * destroyed before the next begins or while a world or an input action from before still exists. A
 * table of cases covers plain values such as screen size and fog, and separate tests cover the
 * lists of enabled input actions and canvases. The last test covers the per-type storage of a
 * single engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace {

/// State one engine changes and the next one must not inherit.
struct LeftoverCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::function<void()> change;
    // Must be true in a new engine and false after change; the test checks both before it trusts
    // the result for the second engine.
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
                         // Changes one field of the current settings and applies them as a whole,
                         // so the other fields keep their values.
                         engine::RenderEnvironment env = engine::RenderEnvironment::Current();
                         env.fogDensity = 0.5f;
                         engine::RenderEnvironment::Apply(env);
                     },
                     [] { return engine::RenderEnvironment::Current().fogDensity == 0.01f; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries of the enabled lists outlive the engine they joined under; each must leave the list
// it joined, not the current engine's, and the dead engine's list must forget them (ASan shows
// a use after free otherwise).
TEST(EngineLocal, AnInputActionThatOutlivesItsEngineLeavesNoEntryInTheNext) {
    // Declared outside the scope so that it is still there, and was never disabled, when the first
    // engine is destroyed.
    auto action = std::make_unique<engine::InputAction>("Kept", engine::InputActionType::Button);
    {
        engine::Engine first(enginetest::ManualOptions());
        action->Enable();
        ASSERT_EQ(engine::InputSystem::EnabledActions().size(), 1u);
    }
    engine::Engine second(enginetest::ManualOptions());
    EXPECT_TRUE(engine::InputSystem::EnabledActions().empty());
    engine::InputAction other("Other", engine::InputActionType::Button);
    other.Enable();
    // The action was enabled under the first engine, but that must not make this call do nothing:
    // it has to join the second engine's list.
    action->Enable();
    EXPECT_EQ(engine::InputSystem::EnabledActions().size(), 2u) << "enables afresh";
    // Destroying the action removes its own entry and leaves the other one in place.
    action.reset();
    EXPECT_EQ(engine::InputSystem::EnabledActions(), std::vector<engine::InputAction*>{&other});
}

TEST(EngineLocal, ACanvasLeavesTheListItJoinedNotTheCurrentEnginesOne) {
    engine::Time time;
    auto world = std::make_unique<engine::World>(time);
    world->CreateObject("Canvas")->AddComponent<engine::Canvas>();
    ASSERT_EQ(engine::Canvas::Enabled().size(), 1u) << "joins the list of code without engine";
    {
        engine::Engine current(enginetest::ManualOptions());
        // The canvas is destroyed while an engine exists, though it joined its list when there was
        // none. The check after the scope reads that earlier list again.
        world.reset();
    }
    EXPECT_TRUE(engine::Canvas::Enabled().empty());
}

TEST(EngineLocal, ACanvasOfAWorldThatOutlivesItsEngineJoinsTheNextWhenEnabledAgain) {
    engine::Time time;
    auto world = std::make_unique<engine::World>(time);
    engine::GameObject* object = nullptr;
    {
        engine::Engine first(enginetest::ManualOptions());
        object = world->CreateObject("Canvas");
        object->AddComponent<engine::Canvas>();
    }
    engine::Engine second(enginetest::ManualOptions());
    EXPECT_TRUE(engine::Canvas::Enabled().empty());
    // The object is still active, so it has to be switched off and on to be enabled afresh and
    // join the second engine's list.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(engine::Canvas::Enabled(),
              std::vector<engine::Canvas*>{object->GetComponent<engine::Canvas>()});
    // Destroyed while the second engine is still alive, so the canvas has to leave the list it
    // joined last.
    world.reset();
    EXPECT_TRUE(engine::Canvas::Enabled().empty());
}

TEST(EngineLocal, IsMadeOnFirstUseAndReplacedWhole) {
    struct Counter {
        int value = 0;
    };
    engine::Engine engine(enginetest::ManualOptions());
    // FindLocal only looks and gives null for a type not stored yet, while Local creates the
    // object on first use.
    EXPECT_EQ(engine.FindLocal<Counter>(), nullptr);
    engine.Local<Counter>().value = 3;
    EXPECT_EQ(engine.Local<Counter>().value, 3);
    // The new object replaces the old one, so the 3 is gone and the value is 0 again.
    engine.SetLocal(std::make_unique<Counter>());
    EXPECT_EQ(engine.FindLocal<Counter>()->value, 0);
}

}  // namespace
