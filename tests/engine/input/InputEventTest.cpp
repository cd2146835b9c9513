/*
 * Checks that input can be recorded and replayed through the events it raises. Injected changes
 * and SDL events go into one InputSystem, whose onEvent reports are collected; passing them to
 * Apply on a fresh system must give the same final state and raise the same events again. Input
 * that maps to no engine key must raise no event.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::InputEvent;
using engine::InputSystem;
using engine::Key;
using engine::Vec2;

/// What a frame's input left behind, to compare two systems fed the same changes.
struct InputEventState {
    Vec2 pointer;
    bool pressed;
    bool right;
    bool escape;
    // The comparison is exact, floats included, which works because a replay applies the recorded
    // values instead of computing them anew.
    friend bool operator==(const InputEventState&, const InputEventState&) = default;
};

InputEventState InputEventStateOf(const InputSystem& input) {
    return {input.PointerPosition(), input.IsPointerPressed(),
            input.IsMouseButtonHeld(engine::MouseButton::Right), input.IsKeyHeld(Key::Escape)};
}

SDL_Event InputEventFinger(uint32_t type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // Press and release share one finger id, so that the release belongs to the finger that went
    // down. SDL gives touch coordinates as fractions of the window, from 0 to 1.
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputEventTest : public enginetest::ManualEngineTest {};

TEST_F(InputEventTest, EveryFeedReportsOneEventAndReplayingThemGivesTheSameState) {
    std::vector<InputEvent> taken;
    std::vector<InputEventState> states;
    {
        // The inner scope ends the first system before the second one starts, so the replay can
        // rely only on the recorded events.
        InputSystem input(&engine);
        auto recording = input.onEvent.Subscribe([&](const InputEvent& e) { taken.push_back(e); });
        input.InjectPointerDown({100, 200});
        input.InjectPointerMove({140, 180});
        input.InjectPointerUp({140, 180});
        input.InjectKey(Key::Escape, true);
        input.SetMouseButton(engine::MouseButton::Right, true, {5, 5});
        SDL_Event down = InputEventFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
        input.Feed(&down);
        SDL_Event up = InputEventFinger(SDL_FINGERUP, 0.25f, 0.5f);
        input.Feed(&up);
        states.push_back(InputEventStateOf(input));
    }
    // A press carries its own move: it is one change, not two.
    ASSERT_EQ(taken.size(), 7u);
    EXPECT_EQ(taken[0].kind, InputEvent::Kind::MouseButton);
    EXPECT_TRUE(taken[0].down);
    EXPECT_EQ(taken[0].position, Vec2(100, 200));
    EXPECT_EQ(taken[3].kind, InputEvent::Kind::Key);
    EXPECT_EQ(taken[3].key, Key::Escape);
    EXPECT_EQ(taken[5].kind, InputEvent::Kind::Touch);
    // Touch fractions are scaled to pointer units before they are reported: 0.5 of 1280 by 720 is
    // (640, 360). A replay therefore needs no window size.
    EXPECT_EQ(taken[5].position, Vec2(640, 360));

    InputSystem again(&engine);
    std::vector<InputEvent> replayed;
    auto recording = again.onEvent.Subscribe([&](const InputEvent& e) { replayed.push_back(e); });
    for (const InputEvent& e : taken)
        again.Apply(e);
    EXPECT_EQ(InputEventStateOf(again), states.back());
    // Apply raises onEvent as well, so a replay can itself be recorded without loss.
    EXPECT_EQ(replayed, taken);
}

TEST_F(InputEventTest, KeysWithoutAPlatformKeyReportNothing) {
    InputSystem input(&engine);
    int events = 0;
    auto counting = input.onEvent.Subscribe([&](const InputEvent&) { ++events; });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_KP_9;
    input.Feed(&e);
    EXPECT_EQ(events, 0);
}

}  // namespace
