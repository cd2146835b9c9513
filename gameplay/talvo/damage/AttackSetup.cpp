/*
 * Builds one attack from an attacker's edited recipe: the instant hit from plain values, then one
 * modifier from each creator in list order.
 */
#include "gameplay/talvo/damage/AttackSetup.h"

#include <stdexcept>
#include <string>

namespace talvo::damage {

Attack AttackSetup::CreateAttack(const engine::Vec3& initialPosition,
                                 const engine::Vec3& initialDirection) const {
    Attack attack;
    InitialAttack initial;
    initial.Damage = initialDamage;
    initial.Types = initialAttackModifiers;
    initial.Direction = initialDirection;
    initial.Point = initialPosition;
    // An empty entry throws before anything is returned, so a caller never gets a half-built
    // attack.
    for (size_t i = 0; i < attackModifiers.size(); ++i) {
        if (!attackModifiers[i])
            throw std::invalid_argument("Attack setup: attackModifiers[" + std::to_string(i) +
                                        "] holds no creator; remove the entry or set one");
        attack.Add(attackModifiers[i]->CreateModifier());
    }
    attack.InitialAttack = std::move(initial);
    return attack;
}

}  // namespace talvo::damage
