/*
 * Forwards each bow command to the archers still alive. Every command collects them afresh through
 * `LiveUnits`; dead ones stay in `Units` as empty handles.
 */
#include "game/bowhold/castle/RangeUnitsDetachment.h"

#include "game/bowhold/units/AllyRangeUnit.h"

namespace game::bowhold {

void RangeUnitsDetachment::AddUnits(const std::vector<AllyRangeUnit*>& units) {
    // Appends without looking for duplicates: an archer passed twice gets each command twice.
    Units.insert(Units.end(), units.begin(), units.end());
}

std::vector<AllyRangeUnit*> RangeUnitsDetachment::LiveUnits() const {
    std::vector<AllyRangeUnit*> live;
    for (const auto& unit : Units) {
        if (AllyRangeUnit* archer = unit.Get())
            live.push_back(archer);
    }
    return live;
}

void RangeUnitsDetachment::StartAiming() {
    for (AllyRangeUnit* archer : LiveUnits())
        archer->StartAiming();
}

void RangeUnitsDetachment::UpdateTension(engine::Vec2 direction, float strength) {
    // Only the vertical part of the drag counts: a `direction.y` of -0.5 aims at 0.5.
    for (AllyRangeUnit* archer : LiveUnits())
        archer->UpdateTension(-direction.y, strength);
}

void RangeUnitsDetachment::FinalExplosion(const engine::Vec3& center) {
    // Iterates over a copy, so changes to `Units` during the call do not disturb the loop.
    for (AllyRangeUnit* archer : LiveUnits())
        archer->FinalDeath(center);
}

}  // namespace game::bowhold
