/*
 * Conditions for a unit's state graph, read from its chaser, attacker and health. Awake finds the
 * part a rule needs and IsValid then polls it, except in the death rule, which holds a flag raised
 * by an event until its transition fires.
 */
#include "game/bowhold/units/UnitRules.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/bowhold/units/UnitParts.h"

namespace game::bowhold {

void AttackChasingRule::Awake() {
    FindUnitPart(chaser, *this);
}

bool AttackChasingRule::IsValid() const {
    const Chaser* own = chaser.Get();
    return own != nullptr && own->ChasingType() != Chaser::ChaseType::None;
}

void AttackerRule::Awake() {
    FindUnitPart(attacker, *this);
}

bool AttackCooldownRule::IsValid() const {
    const UnitAttacker* own = attacker.Get();
    if (own == nullptr)
        return false;
    // In double: the first attack's time is the lowest float.
    const double since =
        GetGameObject().GetWorld().GetTime().time - static_cast<double>(own->LastAttackTime());
    // Strictly more than the cooldown: with 2 seconds and a last attack at 10, a time of 12 is not
    // enough and 12.5 is.
    return static_cast<double>(own->AttackSettings().cooldownDuration) < since;
}

bool AttackReadinessRule::IsValid() const {
    const UnitAttacker* own = attacker.Get();
    return own != nullptr && own->IsReadyToAttack();
}

void DeathDamageRule::Awake() {
    if (talvo::damage::DamageHandler* health = FindUnitPart(damageHandler, *this))
        onDeath_ = health->OnDeath().Subscribe([this] { triggerBool_ = true; });
}

}  // namespace game::bowhold
