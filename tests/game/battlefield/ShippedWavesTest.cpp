/*
 * Checks the game's real data rather than code: the enemy waves, the unit list and the level order
 * must agree with each other. The order file gives the level ids, each id is looked up in the
 * waves, and the groups found are checked for known types or counted to judge the difficulty. No
 * engine or scene is needed, only the resource root.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "game/bowhold/battlefield/EnemyWaves.h"
#include "game/bowhold/units/UnitProvider.h"

namespace {

using game::bowhold::EnemyWaves;
using game::bowhold::LevelWaves;

/// The shipped assets, read from assets/.
class ShippedWavesTest : public ::testing::Test {
protected:
    ShippedWavesTest() : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
    }
    // Restores the global root so that tests run later find their own assets again.
    ~ShippedWavesTest() override { engine::Resources::SetRoot(previousRoot_); }

    static int Enemies(const LevelWaves& level) {
        int count = 0;
        for (const auto& group : level.groups)
            count += group.count;
        return count;
    }

private:
    std::string previousRoot_;
};

TEST_F(ShippedWavesTest, EveryOrderedLevelHasWavesOfKnownEnemyTypes) {
    auto waves = engine::Resources::LoadSettings<EnemyWaves>("Settings/EnemyWaves");
    auto provider =
        engine::Resources::LoadSettings<game::bowhold::UnitProvider>("Settings/UnitProvider");
    std::set<std::string> types;
    for (const std::string& path : provider->units)
        types.insert(path.substr(path.rfind('/') + 1));
    const nlohmann::json order = engine::Resources::LoadJson("Configs/levels_order");

    for (const char* list : {"TutorialLevelsOrder", "MainLevelsOrder"}) {
        for (const auto& id : order.at(list)) {
            SCOPED_TRACE(id.get<std::string>());
            const LevelWaves* level = waves->Find(id.get<std::string>());
            // Ends the test at the first level without waves, since the loop below needs the
            // entry.
            ASSERT_NE(level, nullptr);
            for (const auto& group : level->groups) {
                EXPECT_TRUE(types.contains(group.unitType)) << group.unitType;
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test.
                EXPECT_EQ(group.unitType.rfind("Enemy", 0), 0u) << group.unitType;
            }
        }
    }
}

TEST_F(ShippedWavesTest, TheTutorialIsSmallAndTheMainLevelsGrow) {
    auto waves = engine::Resources::LoadSettings<EnemyWaves>("Settings/EnemyWaves");
    const nlohmann::json order = engine::Resources::LoadJson("Configs/levels_order");
    for (const auto& id : order.at("TutorialLevelsOrder"))
        EXPECT_LE(Enemies(*waves->Find(id.get<std::string>())), 8) << id;
    int previous = 0;
    for (const auto& id : order.at("MainLevelsOrder")) {
        const int count = Enemies(*waves->Find(id.get<std::string>()));
        // Equal counts pass: a level may repeat the size of the one before but not shrink.
        EXPECT_GE(count, previous) << id;
        previous = count;
    }
    // Holds the count of the last main level, which is also the largest because the counts never
    // fall. An empty list would leave 0 and fail here.
    EXPECT_GE(previous, 40);
}

}  // namespace
