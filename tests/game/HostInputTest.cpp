/*
 * Injects pointer and key events into the input system of a fully started host and checks that
 * they reach both a UI button and an action map. The constructor boots to the game scene, then
 * adds the button and three actions whose handlers count clicks and write lines into seen_. A test
 * injects events, steps frames, and compares the lines from Take with the exact order it expects.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {

using engine::Vec2;

/// The real program booted headless to the game scene, with a button on a pixel canvas and a
/// bow-like action map (aim at the pointer, draw while pressed, a key to loose). Input goes in
/// only through the host's input layer, as the window's events would.
class HostInputTest : public ::testing::Test {
protected:
    HostInputTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        app::HostOptions options;
        options.manualClock = true;
        host_ = std::make_unique<app::GameHost>(options);
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow. If the boot fails, the failure is recorded and the test still runs.
        EXPECT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
        AddButton();
        AddActions();
    }

    void AddButton() {
        engine::World& world = host_->Engine().GetWorld();
        // A constant pixel size makes canvas units equal to pixels, so the injected positions can
        // be compared with the button's rectangle directly.
        auto* canvas = world.CreateObject("TestCanvas");
        canvas->AddComponent<engine::Canvas>()->scaleMode =
            engine::CanvasScaleMode::ConstantPixelSize;
        auto* object = world.CreateObject("TestButton", &canvas->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        // With anchors and pivot all at (0, 0), the position is the rectangle's own corner. The
        // button covers x from 100 to 300 and y from 100 to 180, with (200, 140) at its center.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = {100, 100};
        rect->sizeDelta = {200, 80};
        object->AddComponent<engine::UiImage>();
        auto* button = object->AddComponent<engine::Button>();
        subscriptions_.push_back(button->onClick.Subscribe([this] { ++clicks_; }));
    }

    void AddActions() {
        auto& aim = map_.AddAction("Aim", engine::InputActionType::Value);
        aim.AddBinding("<Pointer>/position");
        auto& draw = map_.AddAction("Draw", engine::InputActionType::Button);
        draw.AddBinding("<Pointer>/press");
        auto& loose = map_.AddAction("Loose", engine::InputActionType::Button);
        loose.AddBinding("<Keyboard>/space");
        // The references from the earlier AddAction calls are still used here, so the map must not
        // move its actions when more are added.
        for (engine::InputAction* action : {&aim, &draw, &loose}) {
            subscriptions_.push_back(action->performed.Subscribe(
                [this](const engine::InputCallbackContext& c) { Note("performed", c); }));
            subscriptions_.push_back(action->canceled.Subscribe(
                [this](const engine::InputCallbackContext& c) { Note("canceled", c); }));
        }
        // Enabled last, when the handlers of all three actions are in place.
        map_.Enable();
    }

    // Writes one line per event, such as "Draw performed". Only value actions add their position,
    // cut to whole numbers, as in "Aim performed 200,140".
    void Note(const char* what, const engine::InputCallbackContext& c) {
        std::string line = c.action->GetName() + " " + what;
        if (c.action->GetType() == engine::InputActionType::Value) {
            const Vec2 p = c.ReadValue();
            line += " " + std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y));
        }
        seen_.push_back(line);
    }
    // Returns the lines so far and leaves the list empty, so a later call gives only newer events.
    std::vector<std::string> Take() { return std::exchange(seen_, {}); }
    void Frame() { host_->Step(1.0 / 60.0); }

    engine::ScopedLogCapture log_;
    std::unique_ptr<app::GameHost> host_;
    engine::InputActionMap map_{"Bow"};
    // Declared after host_ and map_, so the subscriptions are released before the button and the
    // actions they belong to.
    std::vector<engine::Subscription> subscriptions_;
    std::vector<std::string> seen_;
    int clicks_ = 0;
};

TEST_F(HostInputTest, AClickReachesTheButtonAndTheActionMap) {
    engine::InputSystem& input = host_->Input();
    // The press lies on the button, and it also moves the pointer there, so Aim reports before
    // Draw. The release at the same place adds no second Aim line.
    input.InjectPointerDown({200, 140});
    Frame();
    input.InjectPointerUp({200, 140});
    Frame();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Aim performed 200,140", "Draw performed",
                                                "Draw canceled"}));
}

TEST_F(HostInputTest, ADragIsFollowedByTheActionMapAndClicksNothing) {
    engine::InputSystem& input = host_->Input();
    // Well outside the button, whose right edge is at x = 300, so this press does not belong to
    // it.
    input.InjectPointerDown({700, 400});
    Frame();
    for (Vec2 p : {Vec2(650, 380), Vec2(600, 360)}) {
        input.InjectPointerMove(p);
        Frame();
    }
    EXPECT_EQ(input.PointerPosition(), Vec2(600, 360));
    // A drag that ends on the button was not pressed on it: no click.
    input.InjectPointerMove({200, 140});
    // Move and release fall into one frame, yet both must arrive in order: the new Aim position
    // first, then the end of Draw.
    input.InjectPointerUp({200, 140});
    Frame();
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Aim performed 700,400", "Draw performed",
                                                "Aim performed 650,380", "Aim performed 600,360",
                                                "Aim performed 200,140", "Draw canceled"}));
}

TEST_F(HostInputTest, KeysReachTheActionMapAndAKeyWithoutAPlatformKeyIsRefused) {
    engine::InputSystem& input = host_->Input();
    input.InjectKey(engine::Key::Space, true);
    Frame();
    EXPECT_TRUE(input.IsKeyHeld(engine::Key::Space));
    // No frame follows the release, yet "Loose canceled" is expected next, so the event has to
    // reach the action map within this call.
    input.InjectKey(engine::Key::Space, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Loose performed", "Loose canceled"}));
    // Caught by hand to compare the whole message. If nothing is thrown, FAIL ends the test; an
    // exception of another type also fails it.
    try {
        input.InjectKey(engine::Key::None, true);
        FAIL() << "a key without a platform key was injected";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot inject key 'none': it has no platform key");
    }
}

}  // namespace
