/*
 * Adds the state machine and both concrete transition components to the global component registry,
 * each under its class name, which is how templates refer to them; the rule and state bases are
 * not registered here.
 */
#include "gameplay/talvo/statemachine/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"
#include "gameplay/talvo/statemachine/Rule.h"
#include "gameplay/talvo/statemachine/State.h"
#include "gameplay/talvo/statemachine/StateMachine.h"

namespace talvo::statemachine {

void RegisterStateMachineComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<StateMachine>("StateMachine");
    registry.Register<FromToTransition>("FromToTransition");
    registry.Register<AnyStateTransition>("AnyStateTransition");
}

}  // namespace talvo::statemachine
