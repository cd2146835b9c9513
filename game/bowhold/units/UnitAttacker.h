#pragma once

#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bowhold/units/AttackerSettings.h"
#include "game/bowhold/units/Chaser.h"
#include "game/bowhold/units/IAttacker.h"
#include "game/bowhold/units/UnitAttack.h"
#include "gameplay/talvo/damage/AttackReceiver.h"

namespace game::bowhold {

/// A melee attacker: moves its unit with a chaser and strikes the target with the current
/// attack set, drawing a new set after every strike.
class UnitAttacker : public engine::Component, public IAttacker {
public:
    /// "AttackSettings" in templates: an asset path or an object. Required.
    std::shared_ptr<const AttackerSettings> attackSettings;
    /// The chaser on its own object when empty.
    engine::Handle<game::bowhold::Chaser> chaser;

    const AttackerSettings& AttackSettings() const override { return *attackSettings; }
    const UnitAttack& CurrentAttack() const override { return currentAttack_; }
    engine::Vec3 CurrentTargetPosition() const override;
    float LastAttackTime() const override { return lastAttackTime_; }
    /// Null when none, or once it was destroyed.
    talvo::damage::AttackReceiver* CurrentTarget() const { return currentTarget_.Get(); }
    /// Within the current attack's reach of the chaser's target point (strictly).
    bool IsReadyToAttack() const;

    void UpdateAttackTarget(talvo::damage::AttackReceiver* target) override;
    void UpdateAttackTarget(talvo::damage::AttackReceiver* target,
                            const engine::Vec3& targetPosition,
                            const engine::Vec3& attackSpot) override;
    void AttackTarget(talvo::damage::AttackReceiver* target) override;

    /// Where a hit on `target` lands and its direction (not normalised): the point of the
    /// target's renderer bounds nearest to the centre of this attacker's.
    std::pair<engine::Vec3, engine::Vec3> GetAttackSpot(
        const talvo::damage::AttackReceiver& target) const;

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("AttackSettings", &UnitAttacker::attackSettings);
        f.Field("chaser", &UnitAttacker::chaser);
    }

protected:
    /// Notes the strike time and draws the next attack set.
    void FinishAttack();
    /// A missing, inactive or destroyed receiver takes no hit.
    static bool CanBeHit(const talvo::damage::AttackReceiver* target);
    /// Hits `target` with the current attack at its attack spot.
    void Hit(talvo::damage::AttackReceiver& target) const;

private:
    void DrawAttackSet();

    UnitAttack currentAttack_;
    engine::Handle<talvo::damage::AttackReceiver> currentTarget_;
    float lastAttackTime_ = std::numeric_limits<float>::lowest();
};

}  // namespace game::bowhold
