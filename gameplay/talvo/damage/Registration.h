#pragma once

namespace talvo::damage {

/// Registers the damage components for templates: AttackReceiver, DamageHandler,
/// DummyAffectTarget.
void RegisterDamageComponents();

}  // namespace talvo::damage
