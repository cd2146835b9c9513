/*
 * Drives `UiClicker` against a real canvas and input system, without the game. `ButtonAt` places
 * buttons whose clicks are recorded, and `Run` alternates the clicker's update with an engine
 * frame, so each press or release is handled by the UI before the next update. Tests compare two
 * records: the names the clicker reports as released, and the clicks the buttons really received.
 */
#include "game/bowhold/autoplay/UiClicker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;
using game::bowhold::autoplay::FindClickPoint;
using game::bowhold::autoplay::UiClicker;

/// An 800 × 600 screen with the UI fed by the input system, as in the program: the clicker's
/// presses go the whole way from platform events to the buttons.
class UiClickerTest : public enginetest::ManualEngineTest {
protected:
    UiClickerTest() {
        // The screen size is global, so the destructor puts back 1280 × 720 for the tests that
        // follow. Input and canvas use the same 800 × 600 with a constant pixel scale, which makes
        // layout units equal to pointer pixels.
        engine::Screen::SetSize(800, 600);
        input.SetScreenSize(800, 600);
        ui.Connect(input);
        root = world.CreateObject("Canvas");
        root->AddComponent<engine::Canvas>()->scaleMode =
            engine::CanvasScaleMode::ConstantPixelSize;
    }
    ~UiClickerTest() override { engine::Screen::SetSize(1280, 720); }

    engine::GameObject* Box(const char* name, Vec2 min, Vec2 size) {
        auto* object = world.CreateObject(name, &root->GetTransform());
        auto* rt = object->AddComponent<engine::RectTransform>();
        // With anchors and pivot at the origin, `min` is the box's corner nearest the origin and
        // its centre lies at `min + size / 2`.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->anchoredPosition = min;
        object->AddComponent<engine::UiImage>();
        return object;
    }
    engine::Button* ButtonAt(const char* name, Vec2 min) {
        auto* button = Box(name, min, {100, 50})->AddComponent<engine::Button>();
        // The handler keeps the `name` pointer, not a copy, so callers must pass text that
        // outlives the button, such as a literal. The subscription is stored because the handle
        // has to last as long as the test.
        subscriptions.push_back(
            button->onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return button;
    }
    /// Steps the clicker once a frame; the names it reports released.
    std::vector<std::string> Run(UiClicker& clicker, int frames) {
        std::vector<std::string> released;
        for (int i = 0; i < frames; ++i) {
            // The update goes before the frame, so the frame delivers what the clicker has just
            // done; an empty name means nothing was released.
            std::string name = clicker.Update();
            if (!name.empty())
                released.push_back(name);
            Frame();
        }
        return released;
    }

    engine::InputSystem input{&engine};
    engine::UiSystem ui{world};
    engine::GameObject* root;
    std::vector<std::string> clicks;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(UiClickerTest, ClicksOnlyAfterTheButtonHasShownForTheDelayThenPressesAndReleases) {
    ButtonAt("NextButton", {300, 200});
    UiClicker clicker(input, ui, {"NextButton"});
    clicker.delayFrames = 5;
    EXPECT_TRUE(Run(clicker, 5).empty());
    EXPECT_TRUE(clicks.empty()) << "no press during the delay";
    // With a delay of 5, updates 1 to 5 only wait, the sixth presses and the seventh releases. The
    // click counts only at the release.
    Run(clicker, 1);
    EXPECT_TRUE(clicker.IsPressing());
    EXPECT_TRUE(clicks.empty()) << "pressed, not yet released";
    EXPECT_EQ(Run(clicker, 1), (std::vector<std::string>{"NextButton"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"NextButton"}));
    // (300, 200) plus half of 100 × 50 gives (350, 225).
    EXPECT_EQ(input.PointerPosition(), Vec2(350, 225)) << "released at the button's centre";
}

TEST_F(UiClickerTest, TheFirstListedButtonOnTheScreenWinsAndAButtonThatGoesRestartsTheDelay) {
    ButtonAt("PlayButton", {100, 100});
    engine::GameObject& restart = ButtonAt("RestartButton", {400, 100})->GetGameObject();
    UiClicker clicker(input, ui, {"NextButton", "RestartButton", "PlayButton"});
    clicker.delayFrames = 3;
    // Two of the three delay frames pass before the button goes, so a count carried over would
    // lead to a click during the next three frames.
    Run(clicker, 2);
    // The restart button leaves (the play button alone is seen) and comes back.
    restart.SetActive(false);
    Run(clicker, 1);
    restart.SetActive(true);
    Run(clicker, 3);
    EXPECT_TRUE(clicks.empty()) << "the delay counts again from the return";
    // The fourth frame since the return presses and the fifth releases. The play button was on the
    // screen throughout but is listed later, so it gets no click.
    Run(clicker, 2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"RestartButton"}));
}

// Controls a person could not click are never pressed, however long they stay.
TEST_F(UiClickerTest, HiddenCoveredOrSwitchedOffControlsAreNotClicked) {
    struct Case {
        const char* name;
        std::function<void(engine::Button&)> spoil;
    };
    const Case cases[] = {
        {"inactive", [](engine::Button& b) { b.GetGameObject().SetActive(false); }},
        {"not interactable", [](engine::Button& b) { b.SetInteractable(false); }},
        {"covered by a panel drawn later",
         [this](engine::Button&) {
             // Added after the button under the same parent, so it is drawn on top; it fills the
             // whole screen and leaves no free spot.
             Box("Panel", {0, 0}, {800, 600});
         }},
        {"off the pointer's reach (not a raycast target)",
         [](engine::Button& b) { b.GetComponent<engine::UiImage>()->raycastTarget = false; }},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty canvas, since a panel left from an earlier case would
        // cover the new button. The frame runs before `clicks` is cleared, so nothing from the old
        // buttons carries over.
        for (auto& child : root->Children())
            world.Destroy(child.get());
        Frame();
        clicks.clear();
        engine::Button* button = ButtonAt("PlayButton", {300, 200});
        // Shows that the button can be clicked before it is spoiled, so the later refusal must
        // come from the spoiling alone.
        ASSERT_TRUE(FindClickPoint(ui, "PlayButton")) << c.name;
        c.spoil(*button);
        EXPECT_FALSE(FindClickPoint(ui, "PlayButton")) << c.name;
        UiClicker clicker(input, ui, {"PlayButton"});
        clicker.delayFrames = 1;
        // Ten frames are ample: with a delay of 1, a clickable button would be pressed on the
        // second and released on the third.
        Run(clicker, 10);
        EXPECT_TRUE(clicks.empty()) << c.name;
    }
}

}  // namespace
