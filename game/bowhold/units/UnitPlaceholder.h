#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/bowhold/units/IUnitFactory.h"

namespace game::bowhold {

class Unit;

/// Where a level or castle template puts a unit of a given type.
class UnitPlaceholder : public engine::Component {
public:
    std::string unitType;

    void Inject(std::shared_ptr<IUnitFactory> unitFactory) {
        unitFactory_ = std::move(unitFactory);
    }

    /// A new unit as a child of this placeholder. The placeholder's scale moves onto the unit
    /// (component by component) and its own becomes 1, so a scaled placeholder yields a unit
    /// scaled alike without scaling it twice.
    Unit* Spawn();

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitType", &UnitPlaceholder::unitType);
    }

private:
    std::shared_ptr<IUnitFactory> unitFactory_;
};

}  // namespace game::bowhold
