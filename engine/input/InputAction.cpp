/*
 * Turns changes of input controls into started, performed and canceled events of an action.
 * Changes enter through OnControlChanged, which passes the value to OnValue or, for a press or
 * release, to OnButton and, for taps and holds, on to OnTapOrHold. OnTime handles the durations
 * that run out while a button is held. All of them end in Fire, which sets the phase and runs the
 * callbacks. Since a callback may disable or destroy the action, Live is checked after a Fire
 * before members are used again.
 */
#include "engine/input/InputAction.h"
#include "engine/input/Key.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

bool Live(InputAction* action) {
    const auto& live = InputSystem::EnabledActions();
    return std::find(live.begin(), live.end(), action) != live.end();
}

}  // namespace

Vec2 InputCallbackContext::ReadValue() const {
    return action ? action->ReadValue() : Vec2(0.0f);
}

bool InputBinding::MatchesGroup(const std::string& mask) const {
    if (mask.empty())
        return true;
    size_t start = 0;
    // Groups are compared whole: in "Pad;Keys" the mask "Keys" matches the part from index 4,
    // while "Key" matches nothing. A binding without groups matches only an empty mask.
    while (start <= groups.size()) {
        const size_t end = std::min(groups.find(';', start), groups.size());
        if (groups.compare(start, end - start, mask) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

InputAction::InputAction(std::string name, InputActionType type, std::string interactions)
    : name_(std::move(name)), type_(type), interactions_(std::move(interactions)) {}

InputAction::~InputAction() = default;

InputAction& InputAction::AddBinding(std::string path, std::string interactions,
                                     std::string groups) {
    InputBinding binding{std::move(path), std::move(interactions), std::move(groups), {}};
    binding.control = ParseControlPath(binding.path);
    if (!binding.control)
        Log::Warning("Input: unknown control path '" + binding.path + "' of action '" + name_ +
                     "' is ignored");
    // A binding with an unknown path is still stored, but BindingActive is false for it because it
    // has no control.
    bindings_.push_back(std::move(binding));
    Rebuild();
    return *this;
}

void InputAction::Rebuild() {
    // Keeps states_ parallel to bindings_, index for index, and forgets any press in progress.
    states_.assign(bindings_.size(), {});
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const std::string text = LowerAscii(
            bindings_[i].interactions.empty() ? interactions_ : bindings_[i].interactions);
        Interaction& it = states_[i].interaction;
        if (text.starts_with("tap")) {
            it = {Interaction::Kind::Tap, 0.2};
        } else if (text.starts_with("hold")) {
            it = {Interaction::Kind::Hold, 0.4};
        } else if (text.starts_with("press")) {
            it = {Interaction::Kind::Press, 0.0};
        }
        // An explicit duration replaces the default: "hold(duration=0.8)" first gets 0.4, then
        // atof reads 0.8 and stops at the bracket. The 9 is the length of "duration=".
        if (const size_t eq = text.find("duration="); eq != std::string::npos)
            it.duration = std::atof(text.c_str() + eq + 9);
    }
}

bool InputAction::BindingActive(size_t index) const {
    const InputBinding& b = bindings_[index];
    return b.control && (!map_ || b.MatchesGroup(map_->bindingMask));
}

void InputAction::Enable() {
    // An action whose engine ended is no longer listed and enables afresh in the next one.
    if (listing_.Listed())
        return;
    Rebuild();
    phase_ = InputActionPhase::Waiting;
    value_ = Vec2(0.0f);
    // OnControlChanged visits bindings only while the action is on the enabled list, so joining
    // comes before the initial check.
    listing_.Join(InputSystem::EnabledActionList());
    if (InputSystem* input = InputSystem::TryGet())
        CheckInitialState(input->Now());
}

// A press in progress is dropped without a canceled event, since Rebuild clears the binding
// states.
void InputAction::Disable() {
    if (!IsEnabled())
        return;
    listing_.Leave();
    phase_ = InputActionPhase::Disabled;
    value_ = Vec2(0.0f);
    Rebuild();
}

void InputAction::CheckInitialState(double now) {
    // A button already held when the action is enabled is not taken as a press unless
    // initialStateCheck is set; a Value action picks up its current value.
    if (type_ == InputActionType::Button && !initialStateCheck)
        return;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (BindingActive(i))
            OnControlChanged(*bindings_[i].control, now);
    }
}

void InputAction::OnControlChanged(const InputControl& control, double now) {
    InputSystem* input = InputSystem::TryGet();
    if (!input || !IsEnabled())
        return;
    // A callback may disable or destroy this action: `Live` reads only the enabled list.
    for (size_t i = 0; Live(this) && i < bindings_.size(); ++i) {
        if (!BindingActive(i) || *bindings_[i].control != control)
            continue;
        const Vec2 value = input->Read(control);
        if (type_ == InputActionType::Value) {
            OnValue(value, now);
            continue;
        }
        // Only crossing 0.5 counts: readings of 0.6 and then 0.9 report one press, and a later 0.4
        // reports the release.
        const bool pressed = value.x >= 0.5f;
        if (pressed != states_[i].pressed)
            OnButton(states_[i], pressed, now);
    }
}

void InputAction::OnButton(BindingState& state, bool pressed, double now) {
    state.pressed = pressed;
    // Each binding raises its own events, but the value is shared: with two bindings held,
    // releasing one leaves it at 1.
    bool any = false;
    for (const BindingState& s : states_)
        any = any || s.pressed;
    value_ = Vec2(any ? 1.0f : 0.0f, 0.0f);
    using K = Interaction::Kind;
    if (state.interaction.kind == K::Tap || state.interaction.kind == K::Hold)
        return OnTapOrHold(state, pressed, now);
    if (pressed) {
        state.startTime = now;
        Fire(InputActionPhase::Started, now, now);
        if (Live(this))
            Fire(InputActionPhase::Performed, now, now);
    } else {
        Fire(InputActionPhase::Canceled, now, state.startTime);
    }
}

void InputAction::OnTapOrHold(BindingState& state, bool pressed, double now) {
    if (pressed) {
        state.startTime = now;
        state.timedOut = false;
        Fire(InputActionPhase::Started, now, now);
        return;
    }
    const bool tap = state.interaction.kind == Interaction::Kind::Tap;
    // OnTime has already canceled a tap that lasted too long, so its release raises nothing.
    if (tap && state.timedOut)
        return;
    // With a duration of 0.2, a tap pressed at 1.0 and released at 1.15 performs. A hold is
    // performed by OnTime, so its release ends in canceled whether or not it was held long enough.
    if (tap && now - state.startTime <= state.interaction.duration)
        Fire(InputActionPhase::Performed, now, state.startTime);
    else
        Fire(InputActionPhase::Canceled, now, state.startTime);
    // Needed after Performed, as Fire goes back to Waiting by itself only after Canceled.
    if (Live(this))
        phase_ = InputActionPhase::Waiting;
}

void InputAction::OnTime(double now) {
    for (size_t i = 0; Live(this) && i < states_.size(); ++i) {
        BindingState& s = states_[i];
        if (!s.pressed || s.timedOut || now - s.startTime <= s.interaction.duration)
            continue;
        if (s.interaction.kind == Interaction::Kind::Tap) {
            s.timedOut = true;
            Fire(InputActionPhase::Canceled, now, s.startTime);
            if (Live(this))
                phase_ = InputActionPhase::Waiting;
        } else if (s.interaction.kind == Interaction::Kind::Hold) {
            // Set before Fire, because a callback may destroy the action and this state with it.
            // It also keeps one press from performing again on later calls: a 0.4 hold pressed at
            // 1.0 performs once, on the first call after 1.4.
            s.timedOut = true;
            Fire(InputActionPhase::Performed, now, s.startTime);
        }
    }
}

// The values 0, 1, 0.5, 0 on one axis from Waiting raise nothing, then started and performed, then
// performed, then canceled. A zero at rest is silent because nothing has started.
void InputAction::OnValue(const Vec2& value, double now) {
    value_ = value;
    if (value == Vec2(0.0f)) {
        if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed)
            Fire(InputActionPhase::Canceled, now, now);
        return;
    }
    if (phase_ == InputActionPhase::Waiting)
        Fire(InputActionPhase::Started, now, now);
    if (Live(this))
        Fire(InputActionPhase::Performed, now, now);
}

void InputAction::Fire(InputActionPhase phase, double now, double startTime) {
    // Set before the callbacks run, so that they see the new phase.
    phase_ = phase;
    const InputCallbackContext context{this, phase, now, startTime};
    switch (phase) {
        case InputActionPhase::Started:
            started.Invoke(context);
            break;
        case InputActionPhase::Performed:
            performed.Invoke(context);
            break;
        case InputActionPhase::Canceled:
            canceled.Invoke(context);
            // A callback may have disabled the action or moved its phase on, and that phase must
            // then be kept.
            if (Live(this) && phase_ == InputActionPhase::Canceled)
                phase_ = InputActionPhase::Waiting;
            break;
        default:
            break;
    }
}

}  // namespace engine
