/*
 * Enters the battle button, its panel and the shop's buy button in the global component registry,
 * each under a fixed text name.
 */
#include "game/bowhold/battleboosters/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/bowhold/battleboosters/BoosterView.h"
#include "game/bowhold/battleboosters/BoostersPanel.h"
#include "game/bowhold/battleboosters/IBoosterFactory.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/shop/BuyButton.h"
#include "game/bowhold/shop/Shop.h"

namespace game::bowhold {

void RegisterBattleBoosterComponents() {
    // The names are plain strings that the compiler does not tie to the classes, so renaming a
    // class leaves its registered name unchanged.
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<BoosterView>("BoosterView");
    registry.Register<BoostersPanel>("BoostersPanel");
    // The battle button's template carries the shop's buy button.
    registry.Register<BuyCurrencyButton>("BuyCurrencyButton");
}

}  // namespace game::bowhold
