/*
 * Spawns units from a run of placeholders in two passes: the first checks the range and each
 * handle, the second spawns and collects the results. Keeping the checks apart means that a
 * placeholder gone at the end of the run is found before the first unit exists.
 */
#include "game/bowhold/units/UnitsSpawner.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace game::bowhold {

std::vector<Unit*> UnitsSpawner::Spawn(size_t startIndex, size_t amount) {
    // Subtracting instead of adding keeps a huge amount from wrapping around. With capacity 5 and
    // start 3, 5 - 3 = 2 allows an amount of 2 and refuses 3.
    if (startIndex > Capacity() || amount > Capacity() - startIndex)
        throw std::invalid_argument("The units spawner '" + GetGameObject().GetName() + "' has " +
                                    std::to_string(Capacity()) + " placeholders; cannot spawn " +
                                    std::to_string(amount) + " from index " +
                                    std::to_string(startIndex) + ". Nothing was spawned");
    for (size_t i = startIndex; i < startIndex + amount; ++i) {
        if (!UnitPlaceholders[i])
            throw std::invalid_argument("The units spawner '" + GetGameObject().GetName() +
                                        "' has no placeholder at index " + std::to_string(i) +
                                        "; nothing was spawned");
    }
    std::vector<Unit*> units;
    units.reserve(amount);
    for (size_t i = startIndex; i < startIndex + amount; ++i)
        units.push_back(UnitPlaceholders[i]->Spawn());
    return units;
}

}  // namespace game::bowhold
