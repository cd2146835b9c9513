/*
 * Turns SDL mouse, touch and keyboard events into one input state that can be polled, and passes
 * each change on to the enabled actions. Raw events enter through Feed, are converted to screen
 * pixels with the origin at the bottom left, and become an InputEvent that Apply routes to the
 * method changing the state. That method stores the new state first and then notifies actions and
 * pointer listeners, so callbacks read current values. Injected input builds SDL events and takes
 * the same path. With an engine, Update advances timed interactions before the frame, and EndFrame
 * clears the per-frame flags on render.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputAction.h"

namespace engine {

namespace {

// The system constructed last. Destroying it leaves null and does not bring back an earlier one.
InputSystem* current = nullptr;

// The range cases add an offset, so Key must keep A to Z, Digit1 to Digit9 and F1 to F12
// contiguous and in SDL's order: scancode C is A + 2 and gives Key::A + 2. Scancodes without a
// counterpart give Key::None.
Key FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        // SDL places 0 after 9, so it falls outside the range from 1 to 9 above.
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        default:
            return Key::None;
    }
}

// Inverts FromScancode by trying each scancode, so the mapping is kept in one place and a key
// added there can be injected as well. Key::None matches nothing, because many scancodes map to
// it.
SDL_Scancode ToScancode(Key key) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        if (key != Key::None && FromScancode(static_cast<SDL_Scancode>(code)) == key)
            return static_cast<SDL_Scancode>(code);
    }
    return SDL_SCANCODE_UNKNOWN;
}

// The enum value indexes mouse_ and mousePressedThisFrame_. Other methods use the literal indices
// 0, 1 and 2 for left, right and middle, so the enum must keep that order.
int ButtonIndex(MouseButton button) {
    return static_cast<int>(button);
}

}  // namespace

// Without an engine neither hook is made, and Update and EndFrame then run only when called
// directly.
InputSystem::InputSystem(Engine* engine) : engine_(engine ? engine : Engine::TryGet()) {
    current = this;
    if (engine_) {
        beforeFrame_ = engine_->beforeFrame.Subscribe([this] { Update(); });
        afterRender_ = engine_->onRender.Subscribe([this] { EndFrame(); });
    }
}

InputSystem::~InputSystem() {
    // A newer system may have taken over, and its registration must survive the destruction of an
    // older one.
    if (current == this)
        current = nullptr;
}

InputSystem* InputSystem::TryGet() {
    return current;
}

const std::vector<InputAction*>& InputSystem::EnabledActions() {
    return EnabledActionList().Items();
}

TrackedList<InputAction>& InputSystem::EnabledActionList() {
    return EngineLocal<TrackedList<InputAction>>();
}

// Reads the clock of the current engine, not of engine_. Without a current engine the time stays
// 0, so no tap or hold duration elapses.
double InputSystem::Now() const {
    Engine* engine = Engine::TryGet();
    return engine ? engine->Clock().Now() : 0.0;
}

void InputSystem::SetScreenSize(int width, int height) {
    // At least 1, so that a minimised or not yet sized window never gives an empty screen.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

// The source must deliver the address of an SDL_Event, since Feed casts it without a check.
void InputSystem::Connect(Event<const void*>& source) {
    feed_ = source.Subscribe([this](const void* event) { Feed(event); });
}

// SDL reports window units with y pointing down, while the result is in drawable pixels with y
// pointing up. In an 800x600 window with a 1600x1200 drawable, (100, 50) is scaled by 2 and
// flipped to (200, 1100). Without a window the position is taken as pixels already and only
// flipped, using the stored screen height.
Vec2 InputSystem::ToScreen(uint32_t windowId, float x, float y) const {
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    if (window == nullptr)
        return {x, static_cast<float>(screenHeight_) - y};
    int w = 1, h = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // Falls back to a scale of 1 when no drawable size is available.
    if (dw <= 0 || dh <= 0)
        dw = w, dh = h;
    const float sx = static_cast<float>(dw) / std::max(w, 1);
    const float sy = static_cast<float>(dh) / std::max(h, 1);
    return {x * sx, static_cast<float>(dh) - y * sy};
}

// SDL gives finger positions as fractions of the window, so they are multiplied by the pixel size:
// (0.25, 0.2) on 1000x500 becomes (250, 400).
Vec2 InputSystem::FingerToScreen(uint32_t windowId, float x, float y) const {
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    int w = screenWidth_, h = screenHeight_;
    if (window != nullptr)
        SDL_GL_GetDrawableSize(window, &w, &h);
    return {x * static_cast<float>(w), (1.0f - y) * static_cast<float>(h)};
}

void InputSystem::Feed(const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL can synthesise mouse events from touches. They are dropped here and in
            // FeedMouseButton, because the finger events already report the same touch.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                MovePointer(ToScreen(e.motion.windowID, static_cast<float>(e.motion.x),
                                     static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedMouseButton(sdlEvent);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            FeedFinger(sdlEvent);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat of a held key is not a new press.
            if (e.key.repeat == 0)
                SetKey(FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

void InputSystem::InjectMouse(uint32_t type, const Vec2& position) {
    // Window-less events (window id 0) are flipped with the screen size, as `ToScreen` reads them.
    const int x = static_cast<int>(std::lround(position.x));
    // Flipped here and flipped back by ToScreen, so the position survives up to rounding: with
    // height 1080, y 100.4 is sent as 980 and read as 100.
    const int y = static_cast<int>(std::lround(static_cast<float>(screenHeight_) - position.y));
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    Feed(&e);
}

void InputSystem::InjectPointerDown(const Vec2& position) {
    InjectMouse(SDL_MOUSEBUTTONDOWN, position);
}
void InputSystem::InjectPointerMove(const Vec2& position) {
    InjectMouse(SDL_MOUSEMOTION, position);
}
void InputSystem::InjectPointerUp(const Vec2& position) {
    InjectMouse(SDL_MOUSEBUTTONUP, position);
}

// Throws std::invalid_argument for a key that FromScancode never produces, as no SDL event could
// carry it.
void InputSystem::InjectKey(Key key, bool down) {
    const SDL_Scancode code = ToScancode(key);
    if (code == SDL_SCANCODE_UNKNOWN) {
        const std::string name = key == Key::None ? "none" : std::string(KeyName(key));
        throw std::invalid_argument("Cannot inject key '" + name + "': it has no platform key");
    }
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    Feed(&e);
}

void InputSystem::FeedMouseButton(const void* sdlEvent) {
    const auto& e = static_cast<const SDL_Event*>(sdlEvent)->button;
    if (e.which == SDL_TOUCH_MOUSEID)
        return;
    const Vec2 p = ToScreen(e.windowID, static_cast<float>(e.x), static_cast<float>(e.y));
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (e.button == SDL_BUTTON_LEFT)
        SetMouseButton(MouseButton::Left, down, p);
    if (e.button == SDL_BUTTON_RIGHT)
        SetMouseButton(MouseButton::Right, down, p);
    if (e.button == SDL_BUTTON_MIDDLE)
        SetMouseButton(MouseButton::Middle, down, p);
}

void InputSystem::FeedFinger(const void* sdlEvent) {
    const auto& e = static_cast<const SDL_Event*>(sdlEvent)->tfinger;
    // Only one finger drives the pointer. While finger_ holds its id, events from other fingers
    // are ignored; a negative value means none is tracked.
    if (finger_ >= 0 && e.fingerId != finger_)
        return;
    const Vec2 p = FingerToScreen(e.windowID, e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
        finger_ = e.fingerId;
        PressPointer(p, PointerSource::Touch);
    } else if (e.type == SDL_FINGERUP) {
        finger_ = -1;
        ReleasePointer(p, PointerSource::Touch);
    } else {
        MovePointer(p, PointerSource::Touch);
    }
}

// onEvent sees an event before it changes the state. applying_ counts nesting, so events raised by
// callbacks while another is being applied still take effect but are not reported to onEvent.
void InputSystem::Apply(const InputEvent& event) {
    if (applying_ == 0)
        onEvent.Invoke(event);
    ++applying_;
    // Lowers the depth on each return from the switch and also when a callback throws; otherwise
    // onEvent would stay silent from then on.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{applying_};
    using K = InputEvent::Kind;
    switch (event.kind) {
        case K::PointerMove:
            return ApplyPointerMove(event.position, event.source);
        case K::MouseButton:
            return ApplyMouseButton(event.button, event.down, event.position);
        case K::Touch:
            return ApplyTouch(event.down, event.position);
        case K::Key:
            return ApplyKey(event.key, event.down);
    }
}

void InputSystem::MovePointer(const Vec2& position, PointerSource source) {
    Apply({.kind = InputEvent::Kind::PointerMove, .position = position, .source = source});
}

void InputSystem::PressPointer(const Vec2& position, PointerSource source) {
    if (source == PointerSource::Mouse)
        return SetMouseButton(MouseButton::Left, true, position);
    Apply({.kind = InputEvent::Kind::Touch, .position = position, .down = true});
}

void InputSystem::ReleasePointer(const Vec2& position, PointerSource source) {
    if (source == PointerSource::Mouse)
        return SetMouseButton(MouseButton::Left, false, position);
    Apply({.kind = InputEvent::Kind::Touch, .position = position, .down = false});
}

void InputSystem::SetMouseButton(MouseButton button, bool down, const Vec2& position) {
    Apply({.kind = InputEvent::Kind::MouseButton,
           .position = position,
           .button = button,
           .down = down});
}

void InputSystem::SetKey(Key key, bool down) {
    // Unmapped scancodes arrive as None and must not reach onEvent.
    if (key == Key::None)
        return;
    Apply({.kind = InputEvent::Kind::Key, .key = key, .down = down});
}

void InputSystem::ApplyPointerMove(const Vec2& position, PointerSource source) {
    Vec2& device = source == PointerSource::Mouse ? mousePosition_ : touchPosition_;
    // Both positions must match before the move is skipped. If the mouse rests at (10, 10) and a
    // touch has moved the shared pointer to (50, 50), a click at (10, 10) must still bring the
    // pointer back, adding (-40, -40) to delta_.
    if (device == position && pointer_ == position)
        return;
    device = position;
    delta_ += position - pointer_;
    pointer_ = position;
    NotifyPointerMove(source);
}

void InputSystem::ApplyTouch(bool down, const Vec2& position) {
    // The move comes first, so that press and release callbacks read the position of this event.
    ApplyPointerMove(position, PointerSource::Touch);
    if (touch_ == down)
        return;
    touch_ = down;
    NotifyPointerPress(PointerSource::Touch);
}

void InputSystem::ApplyMouseButton(MouseButton button, bool down, const Vec2& position) {
    ApplyPointerMove(position, PointerSource::Mouse);
    const int i = ButtonIndex(button);
    // A repeated state is no change, so it sets no flag and notifies nobody.
    if (mouse_[i] == down)
        return;
    mouse_[i] = down;
    // Stays set until EndFrame, so a click pressed and released within one frame is still seen by
    // polling.
    if (down)
        mousePressedThisFrame_[i] = true;
    using K = InputControl::Kind;
    if (button == MouseButton::Left)
        return NotifyPointerPress(PointerSource::Mouse);
    Notify(button == MouseButton::Right ? K::MouseRight : K::MouseMiddle);
}

void InputSystem::ApplyKey(Key key, bool down) {
    const auto i = static_cast<size_t>(key);
    // The range check protects the indexing of the key sets, and None is never recorded as held.
    if (key == Key::None || i >= kKeys || held_[i] == down)
        return;
    held_[i] = down;
    (down ? pressedThisFrame_ : releasedThisFrame_)[i] = true;
    Notify(InputControl::Kind::Keyboard, key);
}

void InputSystem::NotifyPointerMove(PointerSource source) {
    using K = InputControl::Kind;
    // Actions bound to the device itself hear of the move before those bound to the combined
    // pointer, and plain listeners come last.
    Notify(source == PointerSource::Mouse ? K::MousePosition : K::TouchPosition);
    Notify(K::PointerPosition);
    onPointerMove.Invoke(pointer_);
}

// Expects the caller to have stored the new button or touch state already, since it reads the
// direction of the change from there.
void InputSystem::NotifyPointerPress(PointerSource source) {
    using K = InputControl::Kind;
    const bool down = source == PointerSource::Mouse ? mouse_[0] : touch_;
    Notify(source == PointerSource::Mouse ? K::MouseLeft : K::TouchPress);
    // The combined pointer is down while either device is. With the left button held, a touch
    // notifies only TouchPress, and releasing the button then notifies only MouseLeft; lifting the
    // finger finally releases the pointer.
    const bool other = source == PointerSource::Mouse ? touch_ : mouse_[0];
    if (other)
        return;
    (down ? pointerPressedThisFrame_ : pointerReleasedThisFrame_) = true;
    Notify(K::PointerPress);
    (down ? onPointerDown : onPointerUp).Invoke(pointer_);
}

// Callbacks may enable, disable or destroy actions, so the loop walks a copy and looks each
// pointer up in the live list before using it. Actions enabled during the loop are not told of
// this change.
void InputSystem::Notify(InputControl::Kind kind, Key key) {
    const InputControl control{kind, key};
    const double now = Now();
    const std::vector<InputAction*> actions = EnabledActions();
    for (InputAction* action : actions) {
        const auto& live = EnabledActions();
        if (std::find(live.begin(), live.end(), action) != live.end())
            action->OnControlChanged(control, now);
    }
}

Vec2 InputSystem::Read(const InputControl& control) const {
    using K = InputControl::Kind;
    // Buttons are reported in x as 1 or 0, which the 0.5 threshold of InputAction turns back into
    // a press.
    auto button = [](bool b) { return Vec2(b ? 1.0f : 0.0f, 0.0f); };
    switch (control.kind) {
        case K::PointerPosition:
            return pointer_;
        case K::MousePosition:
            return mousePosition_;
        case K::TouchPosition:
            return touchPosition_;
        case K::PointerPress:
            return button(IsPointerPressed());
        case K::MouseLeft:
            return button(mouse_[0]);
        case K::MouseRight:
            return button(mouse_[1]);
        case K::MouseMiddle:
            return button(mouse_[2]);
        case K::TouchPress:
            return button(touch_);
        case K::Keyboard:
            return button(IsKeyHeld(control.key));
    }
    return Vec2(0.0f);
}

bool InputSystem::IsMouseButtonHeld(MouseButton button) const {
    return mouse_[ButtonIndex(button)];
}
bool InputSystem::WasMouseButtonPressedThisFrame(MouseButton button) const {
    return mousePressedThisFrame_[ButtonIndex(button)];
}
bool InputSystem::IsKeyHeld(Key key) const {
    // A key outside the range reads as not held instead of indexing past the set.
    return static_cast<size_t>(key) < kKeys && held_[static_cast<size_t>(key)];
}
bool InputSystem::WasKeyPressedThisFrame(Key key) const {
    return static_cast<size_t>(key) < kKeys && pressedThisFrame_[static_cast<size_t>(key)];
}
bool InputSystem::WasKeyReleasedThisFrame(Key key) const {
    return static_cast<size_t>(key) < kKeys && releasedThisFrame_[static_cast<size_t>(key)];
}

// Lets a tap time out or a hold complete when no control changes. It uses the same copy and lookup
// as Notify, because OnTime can run callbacks too.
void InputSystem::Update() {
    const double now = Now();
    const std::vector<InputAction*> actions = EnabledActions();
    for (InputAction* action : actions) {
        const auto& live = EnabledActions();
        if (std::find(live.begin(), live.end(), action) != live.end())
            action->OnTime(now);
    }
}

// Clears only what belongs to one frame; held buttons, held keys and positions carry over. Running
// on render keeps the flags readable throughout the frame's updates.
void InputSystem::EndFrame() {
    delta_ = Vec2(0.0f);
    std::fill(std::begin(mousePressedThisFrame_), std::end(mousePressedThisFrame_), false);
    pointerPressedThisFrame_ = pointerReleasedThisFrame_ = false;
    pressedThisFrame_.reset();
    releasedThisFrame_.reset();
}

}  // namespace engine
