#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/ProgramTest.h"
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

}  // namespace
