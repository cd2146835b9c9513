#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/TrackedList.h"
#include "engine/input/InputControl.h"

namespace engine {

class InputAction;
class InputActionMap;

enum class InputActionType {
    /// Continuous value (a position): performed on every change.
    Value,
    /// Press and release.
    Button,
};

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What a callback receives.
struct InputCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    /// Seconds of the input clock (`InputSystem::Now`) at the change and at the start.
    double time = 0.0;
    double startTime = 0.0;

    /// The action's value: a position for value actions, (1, 0) or (0, 0) for buttons.
    Vec2 ReadValue() const;
    bool ReadValueAsButton() const { return ReadValue().x >= 0.5f; }
};

/// A binding of an action to a control path, with interactions ("Tap", "Press",
/// "Hold(duration=0.5)"; empty uses the action's) and binding groups
/// ("Touchscreen;Keyboard&mouse").
struct InputBinding {
    std::string path;
    std::string interactions;
    std::string groups;
    /// Parsed `path`; none when unknown (the binding is ignored).
    std::optional<InputControl> control;

    /// True when `mask` is empty or one of `groups` (";"-separated).
    bool MatchesGroup(const std::string& mask) const;
};

/// A named action with bindings and started/performed/canceled callbacks. Interactions:
/// none (a button performs on press and cancels on release; a value performs on each change),
/// "Press" (performed on press, canceled on release), "Tap" (started on press; performed when
/// released within `duration`, default 0.2 s; canceled once held longer), "Hold" (started on
/// press; performed after `duration`, default 0.4 s; canceled on release). Disabling resets an
/// action in progress without callbacks.
class InputAction {
public:
    InputAction(std::string name, InputActionType type, std::string interactions = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& GetName() const { return name_; }
    InputActionType GetType() const { return type_; }
    InputActionPhase GetPhase() const { return phase_; }
    InputActionMap* GetActionMap() const { return map_; }
    const std::vector<InputBinding>& Bindings() const { return bindings_; }

    InputAction& AddBinding(std::string path, std::string interactions = {},
                            std::string groups = {});
    /// A value action always reports a non-zero value it finds when enabled; a button only
    /// with this set. Default false.
    bool initialStateCheck = false;

    void Enable();
    void Disable();
    bool IsEnabled() const { return phase_ != InputActionPhase::Disabled; }
    Vec2 ReadValue() const { return value_; }
    bool IsPressed() const { return value_.x >= 0.5f && type_ == InputActionType::Button; }

    Event<const InputCallbackContext&> started;
    Event<const InputCallbackContext&> performed;
    Event<const InputCallbackContext&> canceled;

    /// Called by `InputSystem` when a control changed or time passed.
    void OnControlChanged(const InputControl& control, double now);
    void OnTime(double now);

private:
    friend class InputActionMap;

    struct Interaction {
        enum class Kind { Default, Press, Tap, Hold } kind = Kind::Default;
        double duration = 0.0;
    };
    struct BindingState {
        Interaction interaction;
        bool pressed = false;
        bool timedOut = false;
        double startTime = 0.0;
    };

    void Rebuild();
    bool BindingActive(size_t index) const;
    void OnButton(BindingState& state, bool pressed, double now);
    void OnValue(const Vec2& value, double now);
    void OnTapOrHold(BindingState& state, bool pressed, double now);
    void Fire(InputActionPhase phase, double now, double startTime);
    void CheckInitialState(double now);

    std::string name_;
    InputActionType type_;
    std::string interactions_;
    std::vector<InputBinding> bindings_;
    std::vector<BindingState> states_;
    InputActionMap* map_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vec2 value_{0.0f};
    TrackedList<InputAction>::Entry listing_{*this};
};

}  // namespace engine
