/*
 * Looks up a kind's configured price afresh on each call and wraps it as coin money.
 */
#include "game/bowhold/shop/ItemPriceProvider.h"

#include "game/bowhold/installer/Coin.h"

namespace game::bowhold {

corvane::currencies::Money ItemPriceProvider::GetPrice(configs::BoosterType type) const {
    return moneyFactory_->Create(Coin::TypeName, configs_->BoosterConfig.Get(type).Price);
}

}  // namespace game::bowhold
