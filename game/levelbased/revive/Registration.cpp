#include "game/levelbased/revive/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/levelbased/revive/ReviveWindow.h"

namespace game::levelbased {

void RegisterReviveComponents() {
    engine::ComponentRegistry::Global().Register<ReviveWindow>("ReviveWindow");
}

}  // namespace game::levelbased
