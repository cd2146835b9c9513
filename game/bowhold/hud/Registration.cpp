#include "game/bowhold/hud/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/bowhold/hud/LastShootParametersView.h"
#include "game/bowhold/hud/ShootParametersView.h"
#include "game/bowhold/hud/WaveDescription.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

void RegisterHudComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<WaveDescription>("WaveDescription");
    registry.Register<ShootParametersView>("ShootParametersView");
    registry.Register<LastShootParametersView>("LastShootParametersView");
}

}  // namespace game::bowhold
