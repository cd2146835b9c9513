/*
 * Runs one status at a time: `PushEffectState` queues a state and falls back to the default, and a
 * later `Update` performs the switch. A completed status queues the default state, so its leaving
 * takes the same path.
 */
#include "game/bowhold/effects/EffectsMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/bowhold/effects/EntityEffectsState.h"

namespace game::bowhold {

namespace {

EntityEffectsState* Live(const engine::Handle<EntityEffectsState>& state) {
    return static_cast<EntityEffectsState*>(talvo::statemachine::LiveState(state));
}

}  // namespace

void EffectsMachine::Start() {
    if (autoInitialized)
        Init();
}

void EffectsMachine::Init() {
    if (currentActiveState != defaultState)
        engine::Task<> leaving = talvo::statemachine::ExitState(currentActiveState);
    currentActiveState = defaultState;
    if (EntityEffectsState* entering = Live(defaultState)) {
        // Activation comes before `Enter` here and in `SwitchTo`.
        entering->ActivateForEntry();
        engine::Task<> entered = entering->Enter();
    }
}

void EffectsMachine::PushEffectState(EntityEffectsState& state) {
    enqueuedState = &state;
    Init();
}

void EffectsMachine::Update() {
    if (!transitionLock && enqueuedState) {
        // The slot is emptied before switching, so a state queued meanwhile is kept for a later
        // frame.
        engine::Task<> switching = SwitchTo(std::exchange(enqueuedState, {}));
        return;
    }
    EntityEffectsState* current = Live(currentActiveState);
    if (!enqueuedState && current != nullptr && currentActiveState != defaultState &&
        current->IsCompleted())
        enqueuedState = defaultState;
}

engine::Task<> EffectsMachine::SwitchTo(engine::Handle<EntityEffectsState> next) {
    transitionLock = setLockWhileTransition;
    // The machine may be destroyed while the coroutine waits, so after each wait it is reached
    // through this handle, not `this`.
    engine::Handle<EffectsMachine> self(this);
    engine::Task<> leaving = talvo::statemachine::ExitState(currentActiveState);
    co_await leaving;
    EffectsMachine* machine = self.Get();
    if (machine == nullptr || machine->IsDestroying())
        co_return;
    machine->currentActiveState = next;
    if (EntityEffectsState* entering = Live(next)) {
        entering->ActivateForEntry();
        engine::Task<> entered = entering->Enter();
        co_await entered;
    }
    if ((machine = self.Get()) != nullptr)
        machine->transitionLock = false;
}

}  // namespace game::bowhold
