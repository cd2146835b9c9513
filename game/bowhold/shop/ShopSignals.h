#pragma once

#include <string>

#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/Money.h"
#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

/// Declared for the shop window; nothing fires them yet.
struct ShopOpened {};
struct ShopClosed {};

/// A purchase went through: the price is paid and the item granted.
struct ShopItemBought {
    std::string Id;
    corvane::currencies::Money Price;
};

struct ShopItemSelected {
    std::string Id;
};

/// Any signal telling that the player gained a kind of item.
struct IItemUnlocked {
    configs::BoosterType Type = configs::BoosterType::Melee;
};

/// A booster pack was bought; `UnlockType` names where ("SHOP").
struct BoosterWasBought : IItemUnlocked {
    using Interfaces = engine::InterfaceList<IItemUnlocked>;
    std::string Name;
    std::string UnlockType;
};

/// Declares the shop's signals on `bus`, `BoosterWasBought` with its interface.
inline void DeclareShopSignals(engine::SignalBus& bus) {
    bus.DeclareSignal<ShopOpened>();
    bus.DeclareSignal<ShopClosed>();
    bus.DeclareSignal<ShopItemBought>();
    bus.DeclareSignal<ShopItemSelected>();
    bus.DeclareSignalWithInterfaces<BoosterWasBought>();
}

}  // namespace game::bowhold
