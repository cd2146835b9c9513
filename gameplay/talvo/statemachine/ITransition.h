#pragma once

#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace talvo::statemachine {

class State;

/// A way from one state to another.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual bool IsValid() = 0;
    /// Leaves `fromState` (none on the first transition) and enters the end state. The result is
    /// the new state, or empty when the end state or the transition died on the way. Nothing of
    /// the transition is used after its first wait, so it may die while the task runs.
    virtual engine::Task<engine::Handle<State>> Perform(engine::Handle<State> fromState) = 0;
};

}  // namespace talvo::statemachine
