/*
 * Checks the shipped reward data against the content it has to pay for, reading JSON and settings
 * files rather than running the game. The fixture turns the price list into a map from unit type
 * to cost. One test gathers the unit types from waves and areas and wants a positive price for
 * each. The other adds up the income of one pass through the level order and compares it with the
 * sum of the upgrade prices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "game/bowhold/battlefield/EnemyWaves.h"

namespace {

using nlohmann::json;

/// The shipped "coin_rewards" text against the levels, waves and upgrades it pays for.
class ShippedCoinRewardsTest : public ::testing::Test {
protected:
    ShippedCoinRewardsTest() : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        for (const json& unit : rewards_.at("UnitCosts"))
            costs_.emplace(unit.at("type").get<std::string>(), unit.at("cost").get<int>());
    }
    // The root is global state, so it is put back for the tests that follow in the same process.
    ~ShippedCoinRewardsTest() override { engine::Resources::SetRoot(previousRoot_); }

    /// Every "unitType" in `node` and below.
    static void CollectUnitTypes(const json& node, std::set<std::string>& types) {
        if (node.is_object() && node.contains("unitType") && node["unitType"].is_string())
            types.insert(node["unitType"].get<std::string>());
        // An object that has a unitType is still searched further, so nested ones are found too.
        if (node.is_structured()) {
            for (const json& child : node)
                CollectUnitTypes(child, types);
        }
    }
    /// Each level id's own completed-level coins, from every "Configs/level_*" text.
    static std::map<std::string, int> CompletedCoinsByLevel() {
        std::map<std::string, int> coins;
        for (const auto& file : std::filesystem::directory_iterator(
                 std::filesystem::path(BOWHOLD_ASSETS) / "Configs")) {
            const std::string name = file.path().stem().string();
            // With position 0, rfind can match only at the start of the name, which makes it a
            // prefix test.
            if (name.rfind("level_", 0) != 0 || name == "levels_order")
                continue;
            // Each text holds a list of levels; one without its own coins is stored as 0, which
            // later selects the default reward.
            for (const json& level : engine::Resources::LoadJson("Configs/" + name))
                coins[level.at("LevelId")] = level.value("BasicCompletedCoins", 0);
        }
        return coins;
    }

    std::string previousRoot_;
    json rewards_ = engine::Resources::LoadJson("Configs/coin_rewards");
    std::map<std::string, int> costs_;
};

TEST_F(ShippedCoinRewardsTest, EveryEnemyTypeTheLevelsSpawnIsWorthCoins) {
    std::set<std::string> spawned;
    auto waves = engine::Resources::LoadSettings<game::bowhold::EnemyWaves>("Settings/EnemyWaves");
    for (const auto& level : waves->levels) {
        for (const auto& group : level.groups)
            spawned.insert(group.unitType);
    }
    for (const auto& area :
         std::filesystem::directory_iterator(std::filesystem::path(BOWHOLD_ASSETS) / "Areas"))
        CollectUnitTypes(engine::Resources::LoadJson("Areas/" + area.path().stem().string()),
                         spawned);
    // An empty set would let the loop below pass without checking anything.
    ASSERT_FALSE(spawned.empty());
    for (const std::string& type : spawned) {
        SCOPED_TRACE(type);
        // Comes before costs_[type], which would insert a missing type with cost 0.
        ASSERT_TRUE(costs_.contains(type)) << "no entry in coin_rewards";
        EXPECT_GT(costs_[type], 0);
    }
}

TEST_F(ShippedCoinRewardsTest, OnePlayOfTheLevelOrderPaysForEveryCastleUpgrade) {
    const std::map<std::string, int> ownCoins = CompletedCoinsByLevel();
    const json order = engine::Resources::LoadJson("Configs/levels_order");
    auto waves = engine::Resources::LoadSettings<game::bowhold::EnemyWaves>("Settings/EnemyWaves");
    int earned = engine::Resources::LoadJson("Configs/wallet_defaults")["Currencies"]["Coin"];
    for (const char* list : {"TutorialLevelsOrder", "MainLevelsOrder"}) {
        for (const json& id : order.at(list)) {
            const int own = ownCoins.at(id.get<std::string>());
            // A level's own reward replaces the default unless it is 0. The kills of its wave
            // groups come on top: a group of 10 units at 3 coins would add 30.
            earned += own != 0 ? own : rewards_.at("PerCompletedLevel").get<int>();
            for (const auto& group : waves->Find(id.get<std::string>())->groups)
                earned += group.count * costs_.at(group.unitType);
        }
    }
    int upgrades = 0;
    for (const char* asset : {"Settings/Upgrades/CastleSectionsUpgradeSettings",
                              "Settings/Upgrades/CastleUnitsUpgradeSettings"}) {
        const json prices = engine::Resources::LoadJson(asset).at("upgradePrices");
        // Starts from the running total, so both price lists end up in one sum.
        upgrades =
            std::accumulate(prices.begin(), prices.end(), upgrades,
                            [](int sum, const json& price) { return sum + price.get<int>(); });
    }
    // With upgrades costing 1000 in total, income would have to lie between 1000 and 2000.
    EXPECT_GE(earned, upgrades) << "a player who wins every level can buy the whole castle";
    EXPECT_LE(earned, 2 * upgrades) << "and not long before the levels run out";
}

}  // namespace
