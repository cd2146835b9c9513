/*
 * Implements how a state picks its way out and how its scene object is switched on and off.
 * `ActivateForEntry` sets a flag that `Awake` reads, and `ExitState` undoes the activation.
 * `LiveState` is the shared test for whether a state may still be used.
 */
#include "gameplay/talvo/statemachine/State.h"

#include "engine/core/GameObject.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"

namespace talvo::statemachine {

bool State::HasTransition(State*& nextState, ITransition*& nextStateTransition) {
    for (const engine::Handle<MonoRulesTransition>& transition : transitions) {
        if (transition && transition->IsValid()) {
            nextState = transition->EndState();
            nextStateTransition = transition.Get();
            return true;
        }
    }
    return false;
}

void State::Awake() {
    if (disabledByDefault && !entered_)
        GetGameObject().SetActive(false);
}

void State::ActivateForEntry() {
    // A state object that was never active awakes here; the flag keeps it from switching
    // itself off again.
    entered_ = true;
    GetGameObject().SetActive(true);
}

engine::Task<> ExitState(engine::Handle<State> state) {
    State* leaving = LiveState(state);
    if (leaving == nullptr)
        co_return;
    engine::Task<> exiting = leaving->Exit();
    co_await exiting;
    // `Exit` may suspend and the state can be destroyed meanwhile, so the handle is resolved again
    // instead of reusing `leaving`.
    if (State* left = LiveState(state))
        left->GetGameObject().SetActive(false);
}

State* LiveState(const engine::Handle<State>& state) {
    State* live = state.Get();
    if (live == nullptr || live->IsDestroying() || live->GetGameObject().IsDestroying())
        return nullptr;
    return live;
}

}  // namespace talvo::statemachine
