#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"

namespace talvo::statemachine {

class AnyStateTransition;
class ITransition;
class State;

/// Runs a graph of state, transition and rule components: every frame it takes the current
/// state's first valid transition, else the first valid any-state transition, and performs it
/// (exit the old state, switch objects, enter the new one) without waiting for it.
class StateMachine : public engine::Component {
public:
    /// Decides before the parts it drives act in the frame: a unit's movement must not reach a
    /// target the machine has not yet seen.
    static constexpr bool kUpdatesFirst = true;
    /// Searched in order when the current state has no valid transition of its own.
    std::vector<engine::Handle<AnyStateTransition>> anyStateTransitions;
    engine::Handle<State> initialState;
    /// Stops evaluation while a transition runs. Default true.
    bool setLockWhileTransition = true;
    /// Calls `Init` before the first frame. Default false.
    bool autoInitialized = false;
    /// Set while a transition runs (with `setLockWhileTransition`), and for good after one
    /// failed.
    bool transitionLock = false;
    /// The current state; empty until the first transition completes.
    engine::Handle<State> state;

    /// Enters `initialState`, exiting the current state if there is one. Throws
    /// `std::logic_error` when there is no initial state.
    void Init();
    /// One evaluation step.
    void Update() override;
    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("anyStateTransitions", &StateMachine::anyStateTransitions, engine::Required{});
        f.Field("initialState", &StateMachine::initialState, engine::Required{});
        f.Field("setLockWhileTransition", &StateMachine::setLockWhileTransition);
        f.Field("autoInitialized", &StateMachine::autoInitialized);
    }

private:
    ITransition* FindTransition() const;
    /// Performs `transition`; a failure is logged and leaves the machine locked.
    engine::Task<> PerformTransition(ITransition& transition);
};

}  // namespace talvo::statemachine
