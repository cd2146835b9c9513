/*
 * Finds the unit's attacker, receiver and movement in Awake, which must run before the accessors
 * give useful results.
 */
#include "game/bowhold/units/Unit.h"

#include "engine/core/GameObject.h"

namespace game::bowhold {

void Unit::Awake() {
    attacker_ = PartRef<IAttacker>(GetComponent<IAttacker>());
    attackReceiver_ = PartRef<IAttackReceiver>(GetComponent<IAttackReceiver>());
    movement_ = PartRef<IMovement>(GetComponent<IMovement>());
    if (movement_.Get() == nullptr)
        standStill_ = std::make_unique<StandStill>(GetTransform());
}

IMovement* Unit::Movement() const {
    if (standStill_)
        return standStill_.get();
    return movement_.Get();
}

talvo::damage::AttackReceiver* Unit::AttackReceiver() const {
    const IAttackReceiver* receiving = attackReceiver_.Get();
    return receiving != nullptr ? receiving->Receiver() : nullptr;
}

engine::Vec3 Unit::Position() const {
    return GetTransform().Position();
}

}  // namespace game::bowhold
