#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/FieldChecks.h"
#include "gameplay/talvo/damage/Attack.h"
#include "gameplay/talvo/damage/AttackModifierCreator.h"
#include "gameplay/talvo/damage/AttackModifierType.h"

namespace talvo::damage {

/// The hit recipe of an attacker, edited on its template.
struct AttackSetup {
    /// Default 20.
    int32_t initialDamage = 20;
    /// Tags of the instant hit. Default [Base].
    std::vector<AttackModifierType> initialAttackModifiers{AttackModifierType::Base};
    /// Each makes one modifier per attack, in this order. Default none.
    std::vector<std::shared_ptr<const AttackModifierCreator>> attackModifiers;

    /// A new attack: the instant hit at `initialPosition` along `initialDirection` (kept as
    /// given, not normalised) and a fresh modifier from each creator.
    Attack CreateAttack(const engine::Vec3& initialPosition,
                        const engine::Vec3& initialDirection) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("initialDamage", &AttackSetup::initialDamage);
        f.Field("initialAttackModifiers", &AttackSetup::initialAttackModifiers,
                engine::KnownEnum{"attack modifier type"});
        f.Field("attackModifiers", &AttackSetup::attackModifiers);
    }
};

}  // namespace talvo::damage
