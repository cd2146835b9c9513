#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/bowhold/targets/IAttackTarget.h"
#include "game/bowhold/units/IAttackReceiver.h"
#include "game/bowhold/units/IAttacker.h"
#include "game/bowhold/units/IMovement.h"
#include "game/bowhold/units/PartRef.h"
#include "game/bowhold/units/StandStill.h"

namespace game::bowhold {

/// The root part of a unit: its side, the sides it attacks, and the attacker, defence and
/// movement on its object, found when it awakes (a unit with no movement stands still).
class Unit : public engine::Component, public IAttackTarget {
public:
    /// "TargetOwner" in templates: the one side the unit belongs to. Default `None`.
    game::bowhold::TargetOwner targetOwner = game::bowhold::TargetOwner::None;
    /// "ToAttack" in templates: mask of the sides it attacks. Default `None`.
    game::bowhold::TargetOwner toAttack = game::bowhold::TargetOwner::None;

    /// Null when the unit has none.
    IAttacker* Attacker() const { return attacker_.Get(); }
    /// The unit's own receiving part ("AttackReceiver" of the unit); null when it has none.
    IAttackReceiver* UnitAttackReceiver() const { return attackReceiver_.Get(); }
    IMovement* Movement() const;
    game::bowhold::TargetOwner ToAttack() const { return toAttack; }

    /// The damage receiver of its receiving part.
    talvo::damage::AttackReceiver* AttackReceiver() const override;
    game::bowhold::TargetOwner TargetOwner() const override { return targetOwner; }
    engine::Vec3 Position() const override;

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("TargetOwner", &Unit::targetOwner);
        f.Field("ToAttack", &Unit::toAttack);
    }

protected:
    Unit() = default;

private:
    PartRef<IAttacker> attacker_;
    PartRef<IAttackReceiver> attackReceiver_;
    PartRef<IMovement> movement_;
    std::unique_ptr<StandStill> standStill_;
};

/// A unit that fights at close range.
class MeleeUnit : public Unit {};

/// A unit that shoots.
class RangeUnit : public Unit {};

}  // namespace game::bowhold
