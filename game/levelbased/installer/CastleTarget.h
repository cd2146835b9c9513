#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/bowhold/targets/AttackTarget.h"

namespace game::levelbased {

/// The castle wall as the enemies' target, kept on the castle's root: it goes with the castle,
/// and the targets registry drops it on its own then.
class CastleTarget : public engine::Component, public bowhold::IAttackTarget {
public:
    /// Replaces the target's values.
    void Set(bowhold::AttackTarget target) { target_.emplace(std::move(target)); }

    talvo::damage::AttackReceiver* AttackReceiver() const override {
        return target_ ? target_->AttackReceiver() : nullptr;
    }
    bowhold::TargetOwner TargetOwner() const override {
        return target_ ? target_->TargetOwner() : bowhold::TargetOwner::Player;
    }
    engine::Vec3 Position() const override {
        return target_ ? target_->Position() : GetTransform().Position();
    }

private:
    std::optional<bowhold::AttackTarget> target_;
};

}  // namespace game::levelbased
