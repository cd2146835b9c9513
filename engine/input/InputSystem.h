#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/core/TrackedList.h"
#include "engine/input/InputControl.h"
#include "engine/input/Key.h"

namespace engine {

class Engine;
class InputAction;

/// Which device moved or pressed the pointer.
enum class PointerSource : uint8_t { Mouse, Touch };

/// One change as the input system takes it, whatever fed it (a window, an injection, a
/// recording): a pointer move, a mouse button, the touch press or a key.
struct InputEvent {
    enum class Kind : uint8_t { PointerMove, MouseButton, Touch, Key };
    Kind kind = Kind::PointerMove;
    /// Screen pixels, origin at the bottom left; unused by keys.
    Vec2 position{0.0f};
    /// Of a pointer move.
    PointerSource source = PointerSource::Mouse;
    /// Of a mouse button.
    MouseButton button = MouseButton::Left;
    /// Of a key.
    Key key = Key::None;
    /// Pressed (true) or released; buttons, touches and keys.
    bool down = false;

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

/// Pointer (mouse and touch as one pointer) and keyboard state, fed from SDL events, driving
/// the enabled input actions. Positions are pixels of the drawable with the origin at the
/// bottom left (y up), like the camera's screen points. One exists at a time.
///
/// Frame semantics: "this frame" flags and the pointer delta collect from the end of one frame's
/// render hook to the end of the next, so a press fed before a frame is seen by that frame's
/// updates. Time-outs of tap and hold interactions are checked before each frame.
class InputSystem {
public:
    /// Hooks into `engine`'s frame when given (the current engine by default).
    explicit InputSystem(Engine* engine = nullptr);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* TryGet();

    /// Takes one SDL_Event (mouse, touch finger, keyboard; others are ignored).
    void Feed(const void* sdlEvent);
    /// Feeds every event `source` publishes (the window's event pump) from now on.
    void Connect(Event<const void*>& source);
    /// Size used to flip and scale event coordinates when an event's window is unknown
    /// (synthetic events). Default 1280 × 720.
    void SetScreenSize(int width, int height);

    /// Platform events made up at screen pixels and fed through `Feed`, so a run without a
    /// window (tests, bots) takes the window's path: mouse motion, the left button, keys.
    void InjectPointerDown(const Vec2& position);
    void InjectPointerMove(const Vec2& position);
    void InjectPointerUp(const Vec2& position);
    /// Throws `std::invalid_argument` for a key without a platform scancode (`Key::None`).
    void InjectKey(Key key, bool down);

    /// Takes one change; the methods below and `Feed` all come here.
    void Apply(const InputEvent& event);

    void MovePointer(const Vec2& position, PointerSource source = PointerSource::Mouse);
    void PressPointer(const Vec2& position, PointerSource source = PointerSource::Mouse);
    void ReleasePointer(const Vec2& position, PointerSource source = PointerSource::Mouse);
    void SetMouseButton(MouseButton button, bool down, const Vec2& position);
    void SetKey(Key key, bool down);

    Vec2 PointerPosition() const { return pointer_; }
    /// Movement since the last frame's end, pixels.
    Vec2 PointerDelta() const { return delta_; }
    bool IsPointerPressed() const { return mouse_[0] || touch_; }
    bool WasPointerPressedThisFrame() const { return pointerPressedThisFrame_; }
    bool WasPointerReleasedThisFrame() const { return pointerReleasedThisFrame_; }
    bool IsMouseButtonHeld(MouseButton button) const;
    bool WasMouseButtonPressedThisFrame(MouseButton button) const;
    bool IsKeyHeld(Key key) const;
    bool WasKeyPressedThisFrame(Key key) const;
    bool WasKeyReleasedThisFrame(Key key) const;
    /// Either Alt key; either Ctrl key.
    bool IsAltHeld() const { return IsKeyHeld(Key::LeftAlt) || IsKeyHeld(Key::RightAlt); }
    bool IsCtrlHeld() const { return IsKeyHeld(Key::LeftCtrl) || IsKeyHeld(Key::RightCtrl); }

    /// Value of a control: a position, or (1, 0) / (0, 0) for a button.
    Vec2 Read(const InputControl& control) const;
    /// Seconds of the engine's clock (0 without an engine); interaction times use it.
    double Now() const;

    /// Tap and hold time-outs; run before each frame.
    void Update();
    /// Clears the "this frame" flags and the delta; run at the end of each frame.
    void EndFrame();

    /// Raw pointer notices after the actions saw the change (the UI listens to these).
    Event<Vec2> onPointerDown;
    Event<Vec2> onPointerUp;
    Event<Vec2> onPointerMove;
    /// Every change taken, before it takes effect, except those the effect of another causes:
    /// replaying these through `Apply` at the same points of the same frames repeats the input.
    Event<const InputEvent&> onEvent;

    /// Actions currently enabled in the current engine (maintained by `InputAction`).
    static const std::vector<InputAction*>& EnabledActions();
    /// The list `EnabledActions` reads, which actions join and leave.
    static TrackedList<InputAction>& EnabledActionList();

private:
    void ApplyPointerMove(const Vec2& position, PointerSource source);
    void ApplyMouseButton(MouseButton button, bool down, const Vec2& position);
    void ApplyTouch(bool down, const Vec2& position);
    void ApplyKey(Key key, bool down);
    void FeedMouseButton(const void* sdlEvent);
    /// Only the first finger down is the pointer, until it lifts.
    void FeedFinger(const void* sdlEvent);
    void Notify(InputControl::Kind kind, Key key = Key::None);
    void NotifyPointerMove(PointerSource source);
    void NotifyPointerPress(PointerSource source);
    void InjectMouse(uint32_t type, const Vec2& position);
    Vec2 ToScreen(uint32_t windowId, float x, float y) const;
    /// Touch coordinates are fractions of the window.
    Vec2 FingerToScreen(uint32_t windowId, float x, float y) const;

    Engine* engine_ = nullptr;
    Subscription beforeFrame_;
    Subscription afterRender_;
    Subscription feed_;
    /// Nesting of `Apply`: only the outermost change goes to `onEvent`.
    int applying_ = 0;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    Vec2 pointer_{0.0f};
    Vec2 mousePosition_{0.0f};
    Vec2 touchPosition_{0.0f};
    Vec2 delta_{0.0f};
    bool mouse_[3] = {false, false, false};
    bool mousePressedThisFrame_[3] = {false, false, false};
    bool touch_ = false;
    int64_t finger_ = -1;
    bool pointerPressedThisFrame_ = false;
    bool pointerReleasedThisFrame_ = false;
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::bitset<kKeys> held_;
    std::bitset<kKeys> pressedThisFrame_;
    std::bitset<kKeys> releasedThisFrame_;
};

}  // namespace engine
