/*
 * Fills the global component registry with the level windows, pairing each concrete class with the
 * string it is registered under.
 */
#include "game/levelbased/windows/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bowhold/hud/GameProgressBar.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"
#include "game/levelbased/windows/GameWindow.h"
#include "game/levelbased/windows/HomeWindow.h"
#include "game/levelbased/windows/ResultWindows.h"

namespace game::levelbased {

void RegisterLevelWindowComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<HomeWindow>("HomeWindow");
    registry.Register<ChooseBoosterWindow>("ChooseBoosterWindow");
    registry.Register<GameWindow>("GameWindow");
    // The shared base `ResultWindow` has a pure virtual `FireResult` and cannot be instantiated,
    // so only its two concrete windows are registered.
    registry.Register<LevelCompletedWindow>("LevelCompletedWindow");
    registry.Register<LevelFailedWindow>("LevelFailedWindow");
}

}  // namespace game::levelbased
