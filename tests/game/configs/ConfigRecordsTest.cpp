/*
 * Feeds JSON texts to the config parser and checks what it rejects and with which message. A table
 * row pairs a text with a parse function made by As for one record type, so rows for different
 * records can share one loop. RejectionOf turns the outcome into a string that the loop can
 * compare. One test expects the exact message for each bad text; the other expects acceptance and
 * then reads back the values of one parsed record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/configs/Parser.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "game/configs/BoosterConfigs.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/configs/ShopsConfigs.h"

namespace {

using namespace game::configs;
using corvane::configs::ConfigParseError;
using corvane::configs::Parser;

/// Parses `text` as the record of config key `key`; the message of the rejection, or "" when
/// the text is accepted.
using Parse = std::function<void(const std::string& text, const std::string& key)>;

// Binds the record type into a function whose signature no longer mentions T. The parsed record is
// dropped, as only acceptance or the error matters here.
template <typename T>
Parse As() {
    return
        [](const std::string& text, const std::string& key) { Parser().ParseJson<T>(text, key); };
}

// Only ConfigParseError counts as a rejection; another exception passes through and fails the
// test.
std::string RejectionOf(const Parse& parse, const std::string& text, const std::string& key) {
    try {
        parse(text, key);
    } catch (const ConfigParseError& e) {
        return e.what();
    }
    return {};
}

// Has no outer braces, so that a case can add further fields before closing the object. Its two
// levels make 1 and 2 the valid start positions.
const std::string kOrder = R"("MainLevelsOrder": ["level_01", "level_02"])";
// Left without the closing brace: a case appends either } or more fields and then }.
const std::string kLevel = R"({"LevelId": "level_01", "AreaId": "Meadow")";

// Every record's checks come from its field description; the message names the path of the
// value under the config key.
TEST(ConfigRecordsTest, BadValuesAreRejectedWithTheirPathAndProblem) {
    struct Case {
        const char* name;
        Parse parse;
        // Start of the path in the message; field names and indexes follow it.
        std::string key;
        std::string text;
        std::string message;
    };
    // Indexes in the paths count from 0, so the fourth level is level_[3], while start positions
    // count from 1: with two levels both 0 and 3 are outside 1..2. Numbers too large for their
    // field must be refused, not narrowed: 4294967296 is 2 to the power 32 and would turn into 0
    // if cut to 32 bits, and 1e300 does not fit a float.
    const Case cases[] = {
        {"negative coins in the fourth level", As<std::vector<LevelConfig>>(), "level_",
         "[" + kLevel + "}," + kLevel + "}," + kLevel + "}," + kLevel +
             R"(, "BasicCompletedCoins": -5}])",
         "level_[3].BasicCompletedCoins: must not be negative, got -5"},
        {"level id '.'", As<LevelConfig>(), "level_01", R"({"LevelId": ".", "AreaId": "Meadow"})",
         "level_01.LevelId: '.' is not a valid id"},
        {"area id '..'", As<LevelConfig>(), "level_01",
         R"({"LevelId": "level_01", "AreaId": ".."})", "level_01.AreaId: '..' is not a valid id"},
        {"area id climbing out", As<LevelConfig>(), "level_01",
         R"({"LevelId": "a", "AreaId": "../Settings"})",
         "level_01.AreaId: '../Settings' is not a valid id"},
        {"missing level id", As<LevelConfig>(), "level_01", R"({"AreaId": "Meadow"})",
         "level_01.LevelId: '' is not a valid id"},
        {"dot id in the main order", As<LevelsOrder>(), "levels_order",
         R"({"MainLevelsOrder": ["level_01", ".."]})",
         "levels_order.MainLevelsOrder[1]: '..' is not a valid id"},
        {"no main order", As<LevelsOrder>(), "levels_order", "{}",
         "levels_order.MainLevelsOrder: must not be empty"},
        {"start number past the list", As<LevelsOrder>(), "levels_order",
         "{" + kOrder + R"(, "CyclingStartNumber": 3})",
         "levels_order.CyclingStartNumber: position 3 is outside 1..2"},
        {"start number 0", As<LevelsOrder>(), "levels_order",
         "{" + kOrder + R"(, "RandomStartNumber": 0})",
         "levels_order.RandomStartNumber: position 0 is outside 1..2"},
        {"count beyond int", As<LevelsOrder>(), "levels_order",
         "{" + kOrder + R"(, "CyclingStartNumber": 1e10})",
         "levels_order.CyclingStartNumber: out of range (-2147483648..2147483647), got 1e+10"},
        {"negative delay", As<LevelSettings>(), "levels_settings", R"({"LevelEndDelay": -0.5})",
         "levels_settings.LevelEndDelay: must not be negative, got -0.5"},
        {"delay beyond float", As<LevelSettings>(), "levels_settings",
         R"({"LevelFailDelay": 1e300})",
         "levels_settings.LevelFailDelay: out of range for a float, got 1e+300"},
        {"revives negative", As<ReviveConfig>(), "revive_config", R"({"RevivesPerAttempt": -1})",
         "revive_config.RevivesPerAttempt: must not be negative, got -1"},
        {"booster level 0", As<BoosterConfig>(), "boosters",
         R"({"BoosterSettings": [{"Type": "Mine"}, {"Type": "Melee", "Level": 0}]})",
         "boosters.BoosterSettings[1].Level: must be at least 1, got 0"},
        {"unknown booster number", As<BoosterConfig>(), "boosters",
         R"({"BoosterSettings": [{"Type": 6}]})",
         "boosters.BoosterSettings[0].Type: unknown booster type (6)"},
        {"unknown booster name", As<BoosterConfig>(), "boosters",
         R"({"BoosterSettings": [{"Type": "Mine"}, {"Type": "Laser"}]})",
         "boosters.BoosterSettings[1].Type: unknown value 'Laser' (expected one of Melee, Mine, "
         "Barricade, FireworkArrows, IceArrows, FireArrows)"},
        {"negative start amount", As<BoosterConfig>(), "boosters",
         R"({"BoosterSettings": [{"Type": "Mine", "StartAmount": -3}]})",
         "boosters.BoosterSettings[0].StartAmount: must not be negative, got -3"},
        {"negative slots", As<BoosterConfig>(), "boosters", R"({"MaxAmount": -1})",
         "boosters.MaxAmount: must not be negative, got -1"},
        {"booster number beyond int32", As<BoosterConfig>(), "boosters",
         R"({"BoosterSettings": [{"Type": 4294967296}]})",
         "boosters.BoosterSettings[0].Type: out of range (-2147483648..2147483647), got "
         "4294967296"},
        {"shop item no booster", As<ShopConfig>(), "shop",
         R"({"Groups": [{"Name": "Booster", "Items": ["Mine", "Laser"]}]})",
         "shop.Groups[0].Items[1]: 'Laser' is not a known id"},
        {"unit type '.'", As<CoinSourceConfig>(), "coin_rewards",
         R"({"UnitCosts": [{"type": ".", "cost": 1}]})",
         "coin_rewards.UnitCosts[0].type: '.' is not a valid id"},
        {"currency '..'", As<corvane::configs::WalletDefaults>(), "wallet_defaults",
         R"({"Currencies": {"Coin": 5, "..": 1}})",
         "wallet_defaults.Currencies: '..' is not a valid id"},
        {"negative balance", As<corvane::configs::WalletDefaults>(), "wallet_defaults",
         R"({"Currencies": {"Coin": -5}})",
         "wallet_defaults.Currencies.Coin: must not be negative, got -5"},
        {"placement '.'", As<corvane::configs::GeneralInterstitialConfig>(), "interstitial",
         R"({"SpecificCappings": [{"PlacementsGroup": ["."]}]})",
         "interstitial.SpecificCappings[0].PlacementsGroup[0]: '.' is not a valid id"},
    };
    // The comparison is exact, so a change in wording, path or number format such as 1e+10 fails
    // the row. EXPECT lets the remaining rows run, and the name tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(RejectionOf(c.parse, c.text, c.key), c.message) << c.name;
}

TEST(ConfigRecordsTest, ValidTextsAndIdsWithDotsInsideAreAccepted) {
    struct Case {
        const char* name;
        Parse parse;
        std::string text;
    };
    // Several values sit on the permitted edge: booster level 1, a balance of 0, and start number
    // 2 in a list of two. A whole number written as 2.0 is accepted for an int field, and dots are
    // fine within an id such as level.1 or ..Meadow.
    const Case cases[] = {
        {"level", As<LevelConfig>(), R"({"LevelId": "level.1", "AreaId": "..Meadow"})"},
        {"order", As<LevelsOrder>(), "{" + kOrder + R"(, "CyclingStartNumber": 2.0})"},
        {"boosters", As<BoosterConfig>(),
         R"({"MaxAmount": 2, "BoosterSettings": [{"Type": "Mine", "Level": 1}]})"},
        {"wallet", As<corvane::configs::WalletDefaults>(), R"({"Currencies": {"Coin": 0}})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RejectionOf(c.parse, c.text, "key"), "") << c.name;
    // RejectionOf drops the record, so a text is parsed directly here to check the values that
    // arrive. A rejection would throw out of the test and fail it.
    auto order = Parser().ParseJson<LevelsOrder>("{" + kOrder + R"(, "CyclingStartNumber": 2})");
    EXPECT_EQ(order.CyclingStartNumber, 2);
    EXPECT_EQ(order.MainLevelsOrder.size(), 2u);
}

}  // namespace
