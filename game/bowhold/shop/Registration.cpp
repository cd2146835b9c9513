#include "game/bowhold/shop/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/shop/BuyButton.h"
#include "game/bowhold/shop/GroupTab.h"
#include "game/bowhold/shop/GroupView.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/shop/ShopGridLayout.h"
#include "game/bowhold/shop/ShopGroupSlot.h"
#include "game/bowhold/shop/ShopItemView.h"
#include "game/bowhold/shop/ShopSettings.h"
#include "game/bowhold/shop/ShopTab.h"
#include "game/bowhold/shop/ShopViewFactories.h"
#include "game/bowhold/shop/ShopWindow.h"

namespace game::bowhold {

// Records eight component types in the one global component registry, so that each can be found by
// a text name. It keeps no state of its own and creates no component.
void RegisterShopComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The name is a separate string, not derived from the type: renaming a class leaves its
    // registered name as it was, and changing the string breaks whatever still refers to the old
    // one.
    registry.Register<BuyCurrencyButton>("BuyCurrencyButton");
    registry.Register<ShopItemView>("ShopItemView");
    registry.Register<GroupView>("GroupView");
    registry.Register<GroupTab>("GroupTab");
    registry.Register<ShopGridLayout>("ShopGridLayout");
    registry.Register<ShopGroupSlot>("ShopGroupSlot");
    registry.Register<ShopWindow>("ShopWindow");
    registry.Register<ShopWindowOpener>("ShopWindowOpener");
}

}  // namespace game::bowhold
