/*
 * Manages the archer slots of one castle section. The spawner supplies the capacity, and the
 * running count of spawned units serves both as the fill level and as the index of the next free
 * slot.
 */
#include "game/bowhold/castle/CastleSection.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/bowhold/castle/CastleSectionDamageView.h"

namespace game::bowhold {

void CastleSection::Awake() {
    // Inside the class the member hides the type of the same name, so the type has to be written
    // with its namespace.
    if (!CastleSectionDamageView)
        CastleSectionDamageView =
            GetGameObject().GetComponent<game::bowhold::CastleSectionDamageView>();
}

game::bowhold::CastleSectionDamageView* CastleSection::DamageView() const {
    return CastleSectionDamageView.Get();
}

int32_t CastleSection::UnitsCapacity() const {
    const UnitsSpawner* spawner = unitsSpawner.Get();
    return spawner == nullptr ? 0 : static_cast<int32_t>(spawner->Capacity());
}

std::vector<Unit*> CastleSection::AddUnits(int32_t amount) {
    // This also guards the spawner: without one the capacity is 0, so a positive amount throws
    // here and zero returns below, before the handle is dereferenced.
    if (amount < 0 || amount > AvailableUnitsAmount())
        throw std::invalid_argument("The castle section '" + GetGameObject().GetName() +
                                    "' cannot take " + std::to_string(amount) +
                                    " more units: it has " +
                                    std::to_string(AvailableUnitsAmount()) + " free slots");
    if (amount == 0)
        return {};
    // With 4 units placed, a request for 2 starts at slot 4. The count grows only after the spawn,
    // so an exception there leaves it unchanged.
    std::vector<Unit*> units =
        unitsSpawner->Spawn(static_cast<size_t>(unitsCount_), static_cast<size_t>(amount));
    unitsCount_ += amount;
    return units;
}

}  // namespace game::bowhold
