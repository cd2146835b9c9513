/*
 * Puts the upgrade button and the menu that drives it into the global component registry; the
 * string given with each type is its key there, so renaming a class does not change the key.
 */
#include "game/bowhold/upgrades/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/castle/CastleUpgraders.h"
#include "game/bowhold/upgrades/CastlesUpgradeMenu.h"
#include "game/bowhold/upgrades/UpgradeButton.h"

namespace game::bowhold {

void RegisterUpgradeComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<UpgradeButton>("UpgradeButton");
    registry.Register<CastlesUpgradeMenu>("CastlesUpgradeMenu");
}

}  // namespace game::bowhold
