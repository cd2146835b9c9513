#pragma once

#include "engine/core/Object.h"
#include "game/bowhold/targets/IAttackTarget.h"

namespace game::bowhold {

/// A target described by plain values (the castle wall, an obstacle preset). The receiver is a
/// handle: it may be destroyed before the record.
class AttackTarget : public IAttackTarget {
public:
    AttackTarget(engine::Handle<talvo::damage::AttackReceiver> receiver,
                 game::bowhold::TargetOwner owner, const engine::Vec3& position,
                 bool isImportant = false)
        : receiver_(std::move(receiver)),
          owner_(owner),
          position_(position),
          isImportant_(isImportant) {}

    talvo::damage::AttackReceiver* AttackReceiver() const override { return receiver_.Get(); }
    game::bowhold::TargetOwner TargetOwner() const override { return owner_; }
    engine::Vec3 Position() const override { return position_; }
    /// Not consulted by target choice.
    bool IsImportant() const { return isImportant_; }

private:
    engine::Handle<talvo::damage::AttackReceiver> receiver_;
    game::bowhold::TargetOwner owner_;
    engine::Vec3 position_;
    bool isImportant_;
};

}  // namespace game::bowhold
