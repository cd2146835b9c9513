#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bowhold/units/UnitPlaceholder.h"

namespace game::bowhold {

class Unit;

/// Turns a run of its placeholders into units at once. It keeps no record of what it made.
class UnitsSpawner : public engine::Component {
public:
    /// In spawning order.
    std::vector<engine::Handle<UnitPlaceholder>> UnitPlaceholders;

    size_t Capacity() const { return UnitPlaceholders.size(); }

    /// One unit per placeholder, in list order.
    std::vector<Unit*> SpawnAll() { return Spawn(0, Capacity()); }
    std::vector<Unit*> Spawn(size_t amount) { return Spawn(0, amount); }
    /// Units of placeholders `startIndex` .. `startIndex + amount - 1`, in order. Throws
    /// `std::invalid_argument`, spawning nothing, when the run goes past `Capacity` or holds a
    /// placeholder that is gone.
    std::vector<Unit*> Spawn(size_t startIndex, size_t amount);

    template <typename F>
    static void Describe(F& f) {
        f.Field("UnitPlaceholders", &UnitsSpawner::UnitPlaceholders);
    }
};

}  // namespace game::bowhold
