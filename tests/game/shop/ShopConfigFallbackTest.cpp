/*
 * Checks that a bad remote shop or booster text is logged as an error and that the shipped text is
 * used in its place. FillShopConfig fills a config object from two sources, the remote texts and
 * the shipped ones behind them; each case then compares the loaded values with the shipped ones
 * and searches the captured log for the path of the bad field.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/configs/BoosterConfigs.h"
#include "game/configs/ConfigTexts.h"
#include "game/configs/ShopsConfigs.h"

namespace {

// The expectations in both tests repeat these values, so a change here has to be made there too.
const std::map<std::string, std::string> kShippedShopTexts = {
    {"shop", R"({"Groups": [{"Name": "Booster", "Items": ["Mine", "Melee"]}]})"},
    {"boosters", R"({"MaxAmount": 2, "BoosterSettings": [
        {"Type": "Mine", "Price": 150, "AmountPerPurchase": 2}]})"},
};

/// Fills `T` from `remote` with the shipped texts behind it.
template <typename T>
std::shared_ptr<T> FillShopConfig(std::map<std::string, std::string> remote) {
    auto configs = std::make_shared<T>();
    configtest::FillFromTexts(configs, std::make_shared<configtest::ConfigTexts>(std::move(remote)),
                              std::make_shared<configtest::ConfigTexts>(kShippedShopTexts));
    return configs;
}

TEST(ShopConfigFallbackTest, ABadShopTextIsReportedAndTheShippedOneIsUsed) {
    struct Case {
        const char* name;
        std::string text;
        std::string reported;
    };
    const Case cases[] = {
        {"an unknown kind", R"({"Groups": [{"Name": "Booster", "Items": ["Mine", "Laser"]}]})",
         "shop.Groups[0].Items[1]: 'Laser' is not a known id"},
        {"an unknown group", R"({"Groups": [{"Name": "Weapons", "Items": ["Mine"]}]})",
         "shop.Groups[0].Name"},
    };
    for (const Case& c : cases) {
        // Opened before the fill so that it catches the error, and anew for each case so that one
        // case's error cannot satisfy the next.
        engine::ScopedLogCapture log;
        auto shop = FillShopConfig<game::configs::ShopsConfigs>({{"shop", c.text}});
        ASSERT_EQ(shop->ShopConfig.Groups.size(), 1u) << c.name;
        // The first bad text also lists a valid Mine; getting Mine and Melee shows that the whole
        // list was replaced, not that Laser was dropped from it.
        EXPECT_EQ(shop->ShopConfig.Groups[0].Items, (std::vector<std::string>{"Mine", "Melee"}))
            << c.name;
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.reported)) << c.name;
    }
}

TEST(ShopConfigFallbackTest, ANegativePriceOrPackIsReportedAndTheShippedSettingsAreUsed) {
    struct Case {
        const char* name;
        std::string field;
        std::string reported;
    };
    const Case cases[] = {
        {"a negative price", R"("Price": -10)",
         "boosters.BoosterSettings[0].Price: must not be negative, got -10"},
        {"a negative pack", R"("AmountPerPurchase": -2)",
         "boosters.BoosterSettings[0].AmountPerPurchase: must not be negative, got -2"},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        auto boosters = FillShopConfig<game::configs::BoosterConfigs>(
            {{"boosters", R"({"BoosterSettings": [{"Type": "Mine", )" + c.field + "}]}"}});
        const auto& mine = boosters->BoosterConfig.Get(game::configs::BoosterType::Mine);
        EXPECT_EQ(mine.Price, 150) << c.name;
        // The text with the negative price names no pack at all, so a pack of 2 must have come
        // from the shipped settings.
        EXPECT_EQ(mine.AmountPerPurchase, 2) << c.name;
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.reported)) << c.name;
    }
}

}  // namespace
