#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/ProgramTest.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/shop/Shop.h"
#include "game/configs/BoosterConfigs.h"

namespace {

// The real program fills the shop from the shipped "shop" text once the game scene is loaded.
class ShopProgramTest : public gametest::ProgramTest {};

TEST_F(ShopProgramTest, TheLoadedGameSellsEveryShippedBoosterAtItsShippedPrice) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Container& c = *host_->AppContainer();
    auto shop = c.Resolve<game::bowhold::IShop>();
    auto boosters = c.Resolve<game::configs::BoosterConfigs>();
    for (const std::string_view name : game::configs::BoosterTypeNames()) {
        auto item = shop->GetItem<game::bowhold::BoosterItem>(std::string(name));
        ASSERT_TRUE(item) << name;
        const auto& setting = boosters->BoosterConfig.Get(item->Type());
        EXPECT_EQ(item->Price().Amount().value, setting.Price) << name;
        EXPECT_EQ(item->UnlockLevel(), setting.Level) << name;
    }
}

TEST_F(ShopProgramTest, BuyingInTheLoadedGameTakesTheCoinsAndGrowsTheStackByAPack) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Container& c = *host_->AppContainer();
    auto wallet = c.Resolve<corvane::wallet::IWallet>();
    auto money = c.Resolve<corvane::currencies::MoneyFactory>();
    auto inventory = c.Resolve<game::bowhold::IBoostersProvider>();
    const auto& mine = c.Resolve<game::configs::BoosterConfigs>()->BoosterConfig.Get(
        game::configs::BoosterType::Mine);
    const auto& coin = money->TypeOf(game::bowhold::Coin::TypeName);
    wallet->Add(money->Create(game::bowhold::Coin::TypeName, mine.Price), "test");
    double coins = wallet->GetAmountOf(coin).value;
    int stack = inventory->CurrentAmountOf(game::configs::BoosterType::Mine);

    ASSERT_TRUE(c.Resolve<game::bowhold::IShop>()->TryBuy("Mine"));
    EXPECT_EQ(wallet->GetAmountOf(coin).value, coins - mine.Price);
    EXPECT_EQ(inventory->CurrentAmountOf(game::configs::BoosterType::Mine),
              stack + mine.AmountPerPurchase);
}

}  // namespace
