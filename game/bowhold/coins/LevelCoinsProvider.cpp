/*
 * Resolves the coin's type by name through the money factory, then converts the backpack's amount
 * of that type to an integer.
 */
#include "game/bowhold/coins/LevelCoinsProvider.h"

#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/bowhold/installer/Coin.h"

namespace game::bowhold {

int32_t LevelCoinsProvider::GetLevelCoins() {
    const auto& coin = moneyFactory_->TypeOf(Coin::TypeName);
    return corvane::currencies::AmountExt::ToInt(backpack_->GetAmountOf(coin));
}

}  // namespace game::bowhold
