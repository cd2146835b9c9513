#pragma once

#include "engine/async/Task.h"

namespace talvo::statemachine {

class State;
class ITransition;

/// A state of a `StateMachine`.
class IState {
public:
    virtual ~IState() = default;
    /// Whether the state has done its work; transitions waiting for it read this.
    virtual bool IsCompleted() const = 0;
    /// Runs when the state becomes current; the machine stays locked until the task completes.
    virtual engine::Task<> Enter() = 0;
    virtual engine::Task<> Exit() = 0;
    /// The first valid transition leaving this state and its end state; false when none.
    virtual bool HasTransition(State*& nextState, ITransition*& nextStateTransition) = 0;
};

}  // namespace talvo::statemachine
