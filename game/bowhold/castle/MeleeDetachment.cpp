/*
 * Turns the spawner's units into player-side fighters: each gets its sides and a place among the
 * shared targets before the whole batch goes to the director, and its death event takes it out of
 * the targets again.
 */
#include "game/bowhold/castle/MeleeDetachment.h"

#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/Unit.h"

namespace game::bowhold {

std::vector<Unit*> MeleeDetachment::SpawnUnits() {
    UnitsSpawner* spawner = unitsSpawner.Get();
    if (spawner == nullptr)
        return {};
    std::vector<Unit*> units = spawner->SpawnAll();
    for (Unit* unit : units)
        Enlist(*unit);
    if (director_)
        director_->AddPlayerUnits(units);
    return units;
}

void MeleeDetachment::Enlist(Unit& unit) {
    unit.targetOwner = TargetOwner::Player;
    unit.toAttack = TargetOwner::Bot | TargetOwner::Neutral;
    if (!targetsProvider_)
        return;
    targetsProvider_->Add(unit);
    if (IAttackReceiver* defence = unit.UnitAttackReceiver()) {
        // The callback keeps a handle instead of the reference, so a unit already destroyed by
        // then reads as null and is skipped.
        engine::Handle<Unit> handle(&unit);
        deaths_.push_back(defence->OnDeath().Subscribe([this, handle] {
            if (Unit* dead = handle.Get())
                targetsProvider_->Remove(*dead);
        }));
    }
}

}  // namespace game::bowhold
