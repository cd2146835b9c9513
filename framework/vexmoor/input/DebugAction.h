#pragma once

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/input/Key.h"

namespace vexmoor::input {

/// A debug hot key: a trigger rule and the action it runs.
class DebugAction {
public:
    virtual ~DebugAction() = default;
    /// Injects the action's dependencies; `InjectedAction<T, Base>` does it for T's `Inject`.
    virtual void InjectFrom(engine::Container&) {}
    /// True in the frame the rule is met.
    virtual bool IsTriggered() const = 0;
    virtual void Action() = 0;
};

/// Alt and Ctrl held and `Key` pressed in this frame.
class KeyboardAction : public DebugAction {
public:
    virtual engine::Key Key() const = 0;
    bool IsTriggered() const override;

protected:
    /// Logs "<color=cyan>HotKey '<key>': <actionName> </color>".
    void LogTriggered(std::string_view actionName) const;
};

/// A mouse button pressed in this frame while every key of `Keys` is held.
class MouseClickAction : public DebugAction {
public:
    /// None by default: the click alone triggers.
    virtual std::vector<engine::Key> Keys() const { return {}; }
    bool IsTriggered() const override;
};

/// The left mouse button pressed in this frame, with the keys of `Keys` held.
class LeftMouseClickAction : public MouseClickAction {
public:
    bool IsTriggered() const override;
};

/// Base of actions with an `Inject(...)` member: `class X : public InjectedAction<X,
/// KeyboardAction>`.
template <typename T, typename Base>
class InjectedAction : public Base {
public:
    void InjectFrom(engine::Container& container) override {
        container.Inject(static_cast<T&>(*this));
    }
};

}  // namespace vexmoor::input
