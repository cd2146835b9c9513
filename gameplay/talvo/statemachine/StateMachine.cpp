/*
 * Drives the state graph: each unlocked update looks for a valid transition and starts it as a
 * coroutine that outlives the call. `transitionLock` links the two, since the coroutine sets it at
 * its start and clears it only after storing the new state. A failed or cut-short transition
 * returns before that point and so leaves the lock as it was set.
 */
#include "gameplay/talvo/statemachine/StateMachine.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"
#include "gameplay/talvo/statemachine/State.h"
#include "gameplay/talvo/statemachine/TransitionModel.h"

namespace talvo::statemachine {

void StateMachine::Start() {
    if (autoInitialized)
        Init();
}

void StateMachine::Init() {
    if (!initialState) {
        throw std::logic_error("State machine '" + GetGameObject().GetName() +
                               "' has no initial state: set initialState before Init");
    }
    // The transition keeps itself alive while it runs and is dropped when it ends.
    auto initial = std::make_shared<InitialTransition>(initialState);
    engine::Task<> running = PerformTransition(*initial);
}

void StateMachine::Update() {
    if (transitionLock)
        return;
    if (ITransition* transition = FindTransition())
        engine::Task<> running = PerformTransition(*transition);
}

ITransition* StateMachine::FindTransition() const {
    if (State* current = LiveState(state)) {
        State* next = nullptr;
        ITransition* own = nullptr;
        if (current->HasTransition(next, own))
            return own;
    }
    // Also reached when there is no live current state, so these transitions can lead out of a
    // destroyed one.
    for (const engine::Handle<AnyStateTransition>& transition : anyStateTransitions) {
        if (transition && transition->IsValid())
            return transition.Get();
    }
    return nullptr;
}

engine::Task<> StateMachine::PerformTransition(ITransition& transition) {
    transitionLock = setLockWhileTransition;
    // The machine may be destroyed while the transition is suspended. After the await, members are
    // reached only through this handle, and the name is copied now so both log messages can still
    // use it.
    engine::Handle<StateMachine> self(this);
    const std::string name = GetGameObject().GetName();
    engine::Handle<State> next;
    try {
        engine::Task<engine::Handle<State>> performing = transition.Perform(state);
        next = co_await performing;
    } catch (const std::exception& error) {
        engine::Log::Error(engine::Format(
            "State machine '{0}' stopped: a transition failed ({1}). It performs no further "
            "transition while it stays locked.",
            name, error.what()));
        co_return;
    }
    StateMachine* machine = self.Get();
    if (machine == nullptr || machine->IsDestroying())
        co_return;
    if (!next) {
        engine::Log::Warning(engine::Format(
            "State machine '{0}' stopped: its transition or the state it was entering was "
            "destroyed.",
            name));
        co_return;
    }
    machine->state = next;
    machine->transitionLock = false;
}

}  // namespace talvo::statemachine
