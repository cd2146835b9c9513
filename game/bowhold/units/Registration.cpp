#include "game/bowhold/units/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/units/ForwardMovement.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "game/bowhold/units/UnitDefence.h"

namespace game::bowhold {

void RegisterUnitComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<ForwardMovement>("ForwardMovement");
    registry.Register<UnitDefence>("UnitDefence");
    registry.Register<UnitAttacker>("UnitAttacker");
    registry.Register<MeleeUnit>("MeleeUnit");
    registry.Register<RangeUnit>("RangeUnit");
}

}  // namespace game::bowhold
