#pragma once

namespace talvo::statemachine {

/// Registers the machine and the transition components for templates.
void RegisterStateMachineComponents();

}  // namespace talvo::statemachine
