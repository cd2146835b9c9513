#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "gameplay/talvo/statemachine/IState.h"

namespace talvo::statemachine {

class MonoRulesTransition;

/// Base of the state components, each on its own scene object, which is active only while the
/// state is entered (and, during a transition, while it is left).
class State : public engine::Component, public IState {
public:
    /// Transitions leaving this state, searched in order.
    std::vector<engine::Handle<MonoRulesTransition>> transitions;
    /// Deactivates the state's object when it is created. Default true.
    bool disabledByDefault = true;

    bool IsCompleted() const override { return isCompleted_; }
    bool HasTransition(State*& nextState, ITransition*& nextStateTransition) override;
    /// The creation step: deactivates the object when `disabledByDefault`. A state that
    /// overrides it runs this first.
    void Awake() override;
    /// Activates the state's object to enter it; the creation step then leaves it active.
    void ActivateForEntry();

    /// The fields every state has; a concrete state's `Describe` starts with it.
    template <typename F>
    static void DescribeState(F& f) {
        f.Field("transitions", &State::transitions, engine::Required{});
        f.Field("disabledByDefault", &State::disabledByDefault);
    }

protected:
    void SetCompleted(bool completed) { isCompleted_ = completed; }

private:
    bool isCompleted_ = true;
    bool entered_ = false;
};

/// The state's object is not destroyed or being destroyed: a state of a unit that is going
/// counts as absent. Null otherwise.
State* LiveState(const engine::Handle<State>& state);

/// Exits `state`, then deactivates its object; nothing for a state that is absent (as
/// `LiveState` counts it), before or after the exit.
engine::Task<> ExitState(engine::Handle<State> state);

}  // namespace talvo::statemachine
