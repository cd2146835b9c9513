#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/bowhold/units/Chaser.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "gameplay/talvo/damage/DamageHandler.h"
#include "gameplay/talvo/statemachine/Rule.h"

namespace game::bowhold {

// The rules of unit state graphs. An empty reference is filled from the unit (`UnitRoot`) when
// the rule awakes; a rule whose part is missing is not valid.

/// Valid while the chaser has a point or a transform to go to.
class AttackChasingRule : public talvo::statemachine::Rule {
public:
    engine::Handle<game::bowhold::Chaser> chaser;

    bool IsValid() const override;
    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("chaser", &AttackChasingRule::chaser);
    }
};

/// A rule about the unit's attacker.
class AttackerRule : public talvo::statemachine::Rule {
public:
    engine::Handle<UnitAttacker> attacker;

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("attacker", &AttackerRule::attacker);
    }
};

/// Valid once more than the cooldown has passed since the last attack (before the first too).
class AttackCooldownRule : public AttackerRule {
public:
    bool IsValid() const override;
};

/// Valid while the attacker is within reach of its target point.
class AttackReadinessRule : public AttackerRule {
public:
    bool IsValid() const override;
};

/// Valid from the unit's death until the transition holding it fires, so that transition fires
/// once per death even when searched every frame.
class DeathDamageRule : public talvo::statemachine::Rule {
public:
    engine::Handle<talvo::damage::DamageHandler> damageHandler;

    bool IsValid() const override { return triggerBool_; }
    void MarkTriggered() override { triggerBool_ = false; }
    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("damageHandler", &DeathDamageRule::damageHandler);
    }

private:
    bool triggerBool_ = false;
    engine::Subscription onDeath_;
};

}  // namespace game::bowhold
