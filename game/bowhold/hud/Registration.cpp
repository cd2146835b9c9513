/*
 * Enters the HUD's component types into the global ComponentRegistry, each under a string equal to
 * its class name. RegisterBattleComponents calls this behind its run-once guard; there is no guard
 * here. LevelPointProvider is left out because it is a settings struct that BowholdInstaller binds
 * in the container, not a component.
 */
#include "game/bowhold/hud/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "framework/corvane/ui/StagedProgressBar.h"
#include "game/bowhold/hud/EnemiesProgressBar.h"
#include "game/bowhold/hud/GameProgressBar.h"
#include "game/bowhold/hud/LastShootParametersView.h"
#include "game/bowhold/hud/LevelPoint.h"
#include "game/bowhold/hud/LevelPointProvider.h"
#include "game/bowhold/hud/ShootParametersView.h"
#include "game/bowhold/hud/WaveDescription.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

void RegisterHudComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<LevelPoint>("LevelPoint");
    registry.Register<GameProgressBar>("GameProgressBar");
    registry.Register<EnemiesProgressBar>("EnemiesProgressBar");
    registry.Register<WaveDescription>("WaveDescription");
    registry.Register<ShootParametersView>("ShootParametersView");
    registry.Register<LastShootParametersView>("LastShootParametersView");
}

}  // namespace game::bowhold
