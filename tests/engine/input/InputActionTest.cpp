/*
 * Checks that raw input, fed as SDL events or through direct calls, comes out as the right
 * started, performed and canceled notices. The fixture loads one set of actions from JSON and
 * writes each notice as a line in a journal, which tests take and compare, order included. Presses
 * and moves report at once, while timed interactions need frames to advance the clock. Taking the
 * journal also empties it, so a test can drop lines it does not care about.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace {

using engine::InputAction;
using engine::Vec2;

// Tap has a separate binding for each control scheme, while the Hold binding belongs to both
// groups, separated by a semicolon. The binding mask test depends on that difference.
constexpr const char* kGameplay = R"({
  "name": "InputActions",
  "maps": [{
    "name": "Gameplay",
    "actions": [
      {"name": "PointerMove", "type": "Value", "interactions": ""},
      {"name": "Tap", "type": "Button", "interactions": "Tap"},
      {"name": "Hold", "type": "Button", "interactions": ""}
    ],
    "bindings": [
      {"path": "<Pointer>/position", "groups": "Touchscreen;Keyboard&mouse", "action": "PointerMove"},
      {"path": "<Touchscreen>/Press", "groups": "Touchscreen", "action": "Tap"},
      {"path": "<Mouse>/leftButton", "groups": "Keyboard&mouse", "action": "Tap"},
      {"path": "<Pointer>/press", "interactions": "Press", "groups": "Touchscreen;Keyboard&mouse", "action": "Hold"}
    ]
  }],
  "controlSchemes": [
    {"name": "Touchscreen", "bindingGroup": "Touchscreen", "devices": [{"devicePath": "<Touchscreen>"}]},
    {"name": "Keyboard&mouse", "bindingGroup": "Keyboard&mouse",
     "devices": [{"devicePath": "<Keyboard>"}, {"devicePath": "<Mouse>"}]}
  ]
})";

/// Synthetic SDL events on an unknown window: y is flipped against the 1280 × 720 default.
SDL_Event MouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // Down and up events must carry the same finger id to belong to one touch. Coordinates are
    // fractions of the window, from 0 to 1, not pixels.
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event KeyEvent(bool down, SDL_Scancode code) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    // Only the scancode is filled in, so keys have to be recognised by physical position and not
    // by keycode.
    e.key.keysym.scancode = code;
    return e;
}

class InputActionTest : public enginetest::ManualEngineTest {
protected:
    // Listeners are attached before Enable, because enabling can itself report the current value
    // of a Value action.
    InputActionTest() : asset(engine::InputActionAsset::FromJson(kGameplay)) {
        for (const char* name : {"PointerMove", "Tap", "Hold"})
            Record(name);
        asset->Enable();
    }

    void Record(const std::string& name) {
        InputAction* action = asset->FindAction("Gameplay/" + name, true);
        // Builds one callback per phase. The name is captured by copy because the string passed to
        // Record is gone by the time a notice arrives; the phase text is a literal, so its pointer
        // stays good.
        auto note = [this, name](const char* what) {
            return [this, name, what](const engine::InputCallbackContext& c) {
                std::string line = name + " " + what;
                // Only Value actions add their position, cut to whole numbers; button lines carry
                // just the name and phase.
                if (c.action->GetType() == engine::InputActionType::Value) {
                    const Vec2 v = c.ReadValue();
                    line += " " + std::to_string(int(v.x)) + "," + std::to_string(int(v.y));
                }
                journal.Note(line);
            };
        };
        subs.push_back(action->started.Subscribe(note("started")));
        subs.push_back(action->performed.Subscribe(note("performed")));
        subs.push_back(action->canceled.Subscribe(note("canceled")));
    }
    void Feed(SDL_Event e) { input.Feed(&e); }

    // Members are destroyed in reverse order: subscriptions first, then the journal they write to,
    // then the actions, and the input system last.
    engine::InputSystem input{&engine};
    std::unique_ptr<engine::InputActionAsset> asset;
    enginetest::Journal journal;
    std::vector<engine::Subscription> subs;
};

TEST_F(InputActionTest, PressMoveAndReleaseReportInOrder) {
    // SDL counts y from the top, so 620 becomes 720 - 620 = 100. The press also moves the pointer,
    // and that is reported before the buttons.
    Feed(MouseButton(true, 100, 620));
    Feed(MouseMotion(130, 600));
    Feed(MouseButton(false, 130, 600));
    // Hold performs on the press itself, while Tap waits for the release. The release comes at the
    // last known position, so it adds no further PointerMove line.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{
                                  "PointerMove started 100,100",
                                  "PointerMove performed 100,100",
                                  "Tap started",
                                  "Hold started",
                                  "Hold performed",
                                  "PointerMove performed 130,120",
                                  "Tap performed",
                                  "Hold canceled",
                              }));
    EXPECT_EQ(input.PointerPosition(), Vec2(130, 120));
}

TEST_F(InputActionTest, ACallbackMayDestroyTheActionsItRunsFrom) {
    struct Case {
        const char* action;
        bool onPerformed;
    };
    // Both notices are sent during the release: Tap performs and Hold is canceled. Each must
    // survive its listener deleting the asset.
    for (const Case c : {Case{"Tap", true}, Case{"Hold", false}}) {
        // Replaces the asset from the fixture or the round before, so each round starts with fresh
        // actions.
        asset = engine::InputActionAsset::FromJson(kGameplay);
        asset->Enable();
        InputAction* action = asset->FindAction(c.action, true);
        auto& event = c.onPerformed ? action->performed : action->canceled;
        int calls = 0;
        subs.push_back(event.Subscribe([&](const engine::InputCallbackContext&) {
            ++calls;
            // Frees the action and its event while that event is still calling listeners, so
            // nothing freed here may be touched on the way back out. The local references to them
            // are not used again either.
            asset.reset();
        }));
        input.PressPointer({10, 10});
        input.ReleasePointer({10, 10});
        EXPECT_EQ(calls, 1) << c.action;
        EXPECT_EQ(asset, nullptr) << c.action;
    }
}

TEST_F(InputActionTest, TapPerformsOnlyWhenReleasedInTime) {
    input.PressPointer({10, 10});
    // The first press also moves the pointer to (10, 10). Its lines are dropped, so the lists
    // below hold no PointerMove: the later presses are at the same place.
    Frames(5, 0.02);
    input.ReleasePointer({10, 10});
    journal.Take();

    input.PressPointer({10, 10});
    Frames(3, 0.1);  // held past the 0.2 s tap time: canceled while still held
    const auto held = journal.Take();
    // At 0.3 s the tap has run out by itself, without a release. The later release therefore ends
    // only Hold.
    EXPECT_EQ(held, (std::vector<std::string>{"Tap started", "Hold started", "Hold performed",
                                              "Tap canceled"}));
    input.ReleasePointer({10, 10});
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"Hold canceled"});

    // A release inside the tap time performs.
    input.PressPointer({10, 10});
    // 0.15 s is inside the 0.2 s limit, so the release performs the tap, just before Hold is
    // canceled.
    Frame(0.15);
    input.ReleasePointer({10, 10});
    const auto quick = journal.Take();
    EXPECT_EQ(quick.back(), "Hold canceled");
    EXPECT_EQ(quick[quick.size() - 2], "Tap performed");
}

TEST_F(InputActionTest, DisabledActionsStaySilentAndValueReportsOnEnable) {
    InputAction* hold = asset->FindAction("Hold");
    asset->Disable();
    EXPECT_FALSE(hold->IsEnabled());
    // The input system goes on tracking the pointer while the actions are disabled, so the
    // position is there to be reported on enable.
    input.MovePointer({50, 60});
    input.PressPointer({50, 60});
    input.ReleasePointer({50, 60});
    EXPECT_TRUE(journal.Take().empty());

    asset->Enable();
    // Only the Value action reports on enable. The press and release made in the meantime are not
    // replayed for the buttons.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"PointerMove started 50,60",
                                                        "PointerMove performed 50,60"}));
    input.PressPointer({50, 60});
    asset->Disable();  // mid-press: no cancel notice
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"Tap started", "Hold started", "Hold performed"}));
    // Disabling in mid-press resets the phase without a notice, so a listener that waits for a
    // cancel will not get one here.
    EXPECT_EQ(hold->GetPhase(), engine::InputActionPhase::Disabled);
}

TEST_F(InputActionTest, BindingMaskSelectsAControlScheme) {
    // Bindings outside the masked group stop reacting. The mouse binding of Tap is left out, but
    // Hold still answers the mouse through its shared pointer binding.
    asset->SetBindingMask("Touchscreen");
    journal.Take();
    Feed(MouseButton(true, 10, 10));
    Feed(MouseButton(false, 10, 10));
    auto mouse = journal.Take();
    EXPECT_EQ(std::count(mouse.begin(), mouse.end(), "Tap started"), 0);
    EXPECT_EQ(std::count(mouse.begin(), mouse.end(), "Hold performed"), 1)
        << "the pointer binding is in both groups";

    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    Feed(Finger(SDL_FINGERUP, 0.5f, 0.25f));
    auto touch = journal.Take();
    EXPECT_EQ(std::count(touch.begin(), touch.end(), "Tap performed"), 1);
    // 0.5 * 1280 = 640. The finger is 0.25 * 720 = 180 from the top, which flips to 540.
    EXPECT_EQ(input.PointerPosition(), Vec2(640, 540));
    // The mask limits which bindings react; the list of schemes keeps both entries.
    EXPECT_EQ(asset->controlSchemes.size(), 2u);
    EXPECT_EQ(asset->controlSchemes[1].devices.size(), 2u);
}

TEST_F(InputActionTest, KeysAndPointerDeltaLastOneFrame) {
    Feed(KeyEvent(true, SDL_SCANCODE_F));
    Feed(KeyEvent(true, SDL_SCANCODE_LCTRL));
    input.MovePointer({10, 10});
    input.MovePointer({14, 13});
    EXPECT_TRUE(input.IsKeyHeld(engine::Key::F));
    EXPECT_TRUE(input.WasKeyPressedThisFrame(engine::Key::F));
    EXPECT_TRUE(input.IsCtrlHeld());
    EXPECT_FALSE(input.IsAltHeld());
    // The delta adds up the moves of the frame from the start at (0, 0), so it is (14, 13) and not
    // the last step of (4, 3).
    EXPECT_EQ(input.PointerDelta(), Vec2(14, 13));
    // A new frame clears the pressed flag and the delta, but a held key stays held until its
    // release event arrives.
    Frame();
    EXPECT_TRUE(input.IsKeyHeld(engine::Key::F));
    EXPECT_FALSE(input.WasKeyPressedThisFrame(engine::Key::F));
    EXPECT_EQ(input.PointerDelta(), Vec2(0, 0));
    Feed(KeyEvent(false, SDL_SCANCODE_F));
    EXPECT_FALSE(input.IsKeyHeld(engine::Key::F));
    EXPECT_TRUE(input.WasKeyReleasedThisFrame(engine::Key::F));
}

TEST_F(InputActionTest, KeyboardBindingsAndHoldInteraction) {
    // The map is added after the asset was enabled, so the test enables it by itself once its
    // binding is in place.
    auto& map = asset->AddMap("Debug");
    auto& hold = map.AddAction("Charge", engine::InputActionType::Button, "Hold(duration=0.5)");
    hold.AddBinding("<Keyboard>/space");
    std::vector<std::string> seen;
    auto a = hold.performed.Subscribe([&](auto&) { seen.push_back("performed"); });
    auto b = hold.canceled.Subscribe([&](auto&) { seen.push_back("canceled"); });
    map.Enable();
    input.SetKey(engine::Key::Space, true);
    // 0.3 s is short of the 0.5 s hold; the next three frames reach 0.6 s, and the action performs
    // once while the key is still down.
    Frames(3, 0.1);
    EXPECT_TRUE(seen.empty());
    Frames(3, 0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"performed"});
    // Canceled follows even though the hold has already performed: here it marks the release, not
    // a failure.
    input.SetKey(engine::Key::Space, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"performed", "canceled"}));
}

TEST(InputAssetTest, MissingMapsActionsAndBadTextFail) {
    auto asset = engine::InputActionAsset::FromJson(kGameplay);
    // A failed lookup gives null by default and throws only when the second argument is true.
    EXPECT_EQ(asset->FindActionMap("Menu"), nullptr);
    EXPECT_THROW(asset->FindActionMap("Menu", true), engine::InputError);
    EXPECT_THROW(asset->FindActionMap("Gameplay", true)->FindAction("Jump", true),
                 engine::InputError);
    EXPECT_THROW(engine::InputActionAsset::FromJson("{"), engine::InputError);
    // A binding that names an action its map does not declare must be refused at load time, not
    // ignored.
    EXPECT_THROW(
        engine::InputActionAsset::FromJson(
            R"({"maps":[{"name":"M","bindings":[{"path":"<Mouse>/leftButton","action":"X"}]}]})"),
        engine::InputError);
    // The outer object is level 1, so the 64th bracket opens level 65. The text before the
    // brackets is 8 bytes long, which puts that bracket at byte 8 + 63 = 71, counted from 0, as in
    // the message below.
    const std::string deep =
        R"({"maps":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    try {
        engine::InputActionAsset::FromJson(deep);
        ADD_FAILURE() << "deeply nested input actions were accepted";
    } catch (const engine::InputError& e) {
        EXPECT_STREQ(e.what(), "Input actions: nested deeper than 64 levels at byte 71");
    }
    // Capture starts before the binding is added, as the warning is logged by AddBinding itself.
    // An unsupported device path is a warning, not an exception, so the other bindings of an
    // action can still be used.
    engine::ScopedLogCapture log;
    InputAction action("A", engine::InputActionType::Button);
    action.AddBinding("<Gamepad>/buttonSouth");
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "<Gamepad>/buttonSouth"));
}

}  // namespace
