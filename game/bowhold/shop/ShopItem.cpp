/*
 * Carries out the sale of a booster pack. The id is parsed to a kind once, at construction, and
 * that kind then drives price, stock and selection. A sale spends first, grants next and announces
 * last.
 */
#include "game/bowhold/shop/ShopItem.h"

#include <algorithm>
#include <stdexcept>

#include "game/bowhold/shop/EnumText.h"
#include "game/bowhold/shop/ShopSignals.h"

namespace game::bowhold {

configs::BoosterType BoosterTypeNamed(const std::string& id) {
    auto type = EnumFromName<configs::BoosterType>(id);
    if (!type)
        throw std::invalid_argument("Shop item id '" + id + "' is no booster kind");
    return *type;
}

BoosterItem::BoosterItem(std::string id) : ShopItem(id), type_(BoosterTypeNamed(id)) {}

IBoostersProvider& BoosterItem::Boosters() const {
    if (!boosters_)
        throw std::logic_error("Shop item " + Id() + ": no booster inventory is bound");
    return *boosters_;
}

bool BoosterItem::IsSelected() const {
    const auto& selected = Boosters().SelectedBoosters();
    return std::find(selected.begin(), selected.end(), type_) != selected.end();
}

bool BoosterItem::GiveToPlayer() {
    // Kept in a local so that a refund returns exactly the amount spent.
    corvane::currencies::Money price = Price();
    // Fetched before the spend because it throws when no inventory is bound, and no coins may be
    // gone by then.
    IBoostersProvider& boosters = Boosters();
    if (!wallet_->TrySpend(price, "ShopItem " + Id()))
        return false;
    try {
        boosters.AddPurchasedPack(type_);
    } catch (...) {
        // The pack could not be granted: the coins go back so the purchase is all or nothing.
        wallet_->Add(price, "ShopItem refund " + Id());
        throw;
    }
    BoosterWasBought bought;
    bought.Type = type_;
    bought.Name = Name();
    bought.UnlockType = "SHOP";
    bus_->FireWithInterfaces(bought);
    return true;
}

}  // namespace game::bowhold
