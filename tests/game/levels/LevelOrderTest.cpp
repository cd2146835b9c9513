/*
 * Checks how a level number is turned into a level id and a kind of order, and how levels are
 * built from the result. Numbers run through the tutorial list, then the main list, and beyond
 * that through a tail that repeats the last level, loops or picks at random, depending on the
 * config. Some tests inject a config straight into a LevelOrderProvider, while others build the
 * container first and resolve the provider from it. The config object is shared, so changes made
 * after the build reach the provider too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/levelbased/levels/LevelErrors.h"
#include "game/levels/LevelsFixture.h"

namespace levelstest {
namespace {

using configs::LevelOrderType;

struct Expected {
    int number;
    std::string id;
    LevelOrderType type;
};

class LevelOrderTest : public LevelsTest {
protected:
    // Usable only after Build, since it resolves from the container.
    lb::ILevelOrderProvider& Orders() { return *Get<lb::ILevelOrderProvider>(); }
};

TEST_F(LevelOrderTest, TutorialThenMainThenTheConfiguredTail) {
    struct Case {
        const char* name;
        int tutorials, mains;
        bool cycling;
        int cyclingStart;
        std::vector<Expected> expected;
    };
    // In the first case number 5 is main level 5 - 2 = 3, and numbers from 6 on repeat m3, still
    // as Main. In the third case 2 tutorials and 10 mains end at number 12. The loop from m3 to
    // m10 is 8 levels long, so 13 gives m3, 20 gives m10 and 21 starts over with m3.
    const Case cases[] = {
        {"repeat the last main level",
         2,
         3,
         false,
         1,
         {{1, "t1", LevelOrderType::Tutorial},
          {2, "t2", LevelOrderType::Tutorial},
          {3, "m1", LevelOrderType::Main},
          {5, "m3", LevelOrderType::Main},
          {6, "m3", LevelOrderType::Main},
          {40, "m3", LevelOrderType::Main}}},
        {"loop from the second main level",
         0,
         4,
         true,
         2,
         {{1, "m1", LevelOrderType::Main},
          {4, "m4", LevelOrderType::Main},
          {5, "m2", LevelOrderType::Looped},
          {6, "m3", LevelOrderType::Looped},
          {7, "m4", LevelOrderType::Looped},
          {8, "m2", LevelOrderType::Looped}}},
        {"loop over main 3 to 10 after two tutorials",
         2,
         10,
         true,
         3,
         {{12, "m10", LevelOrderType::Main},
          {13, "m3", LevelOrderType::Looped},
          {20, "m10", LevelOrderType::Looped},
          {21, "m3", LevelOrderType::Looped}}},
        {"a loop of the last level only",
         1,
         3,
         true,
         3,
         {{5, "m3", LevelOrderType::Looped}, {9, "m3", LevelOrderType::Looped}}},
    };
    for (const Case& c : cases) {
        levelConfigs = MakeConfigs(c.tutorials, c.mains);
        levelConfigs->LevelsOrder.CyclingEnabled = c.cycling;
        levelConfigs->LevelsOrder.CyclingStartNumber = c.cyclingStart;
        // Made by hand without the container, so each case starts with a new provider and its own
        // config.
        lb::LevelOrderProvider orders;
        orders.Inject(levelConfigs);
        for (const Expected& e : c.expected) {
            configs::LevelOrder order = orders.GetLevelOrderByNumber(e.number);
            EXPECT_EQ(order.LevelId, e.id) << c.name << ", level " << e.number;
            EXPECT_EQ(order.Type, e.type) << c.name << ", level " << e.number;
            EXPECT_EQ(order.IsTutorial(), e.type == LevelOrderType::Tutorial) << c.name;
        }
    }
}

TEST_F(LevelOrderTest, RandomPicksComeFromTheStartOnAndAreKeptPerNumber) {
    // One tutorial and five mains cover numbers 1 to 6, so 7 is the first number that is picked at
    // random.
    levelConfigs = MakeConfigs(1, 5);
    levelConfigs->LevelsOrder.CyclingEnabled = true;
    levelConfigs->LevelsOrder.RandomEnabled = true;
    levelConfigs->LevelsOrder.RandomStartNumber = 3;
    Build();
    std::vector<std::string> first;
    std::set<std::string> picked;
    // Sixty numbers share three possible ids. With even picks, the chance that one of them never
    // turns up is below one in ten billion, so the exact set comparison below is stable.
    for (int n = 7; n < 67; ++n) {
        configs::LevelOrder order = Orders().GetLevelOrderByNumber(n);
        EXPECT_EQ(order.Type, LevelOrderType::Randomized) << n;
        first.push_back(order.LevelId);
        picked.insert(order.LevelId);
    }
    // m1 and m2 lie before RandomStartNumber 3 and must not appear.
    EXPECT_EQ(picked, (std::set<std::string>{"m3", "m4", "m5"}));
    // Asked again, in another order, every number keeps its pick.
    for (int n = 66; n >= 7; --n)
        EXPECT_EQ(Orders().GetLevelOrderByNumber(n).LevelId, first[n - 7]) << n;
    // The last configured number still maps to its own main level, even with random picks enabled.
    EXPECT_EQ(Orders().GetLevelOrderByNumber(6).Type, LevelOrderType::Main);
}

TEST_F(LevelOrderTest, UnmappableNumbersAndUnknownIdsAreClearErrors) {
    Build();
    // Level numbers start at 1, so 0 belongs to no list.
    EXPECT_THROW(Orders().GetLevelOrderByNumber(0), lb::LevelConfigError);
    try {
        // Differs from the id m1 in case alone.
        Get<lb::ILevelConfigProvider>()->GetConfigFor("M1");
        FAIL() << "ids are compared exactly";
    } catch (const lb::LevelConfigError& e) {
        EXPECT_STREQ(e.what(), "Cannot find config for M1");
    }
    // Set after Build on the shared config object: the lookup has to read the current settings,
    // not a copy taken at injection.
    levelConfigs->LevelsOrder.CyclingEnabled = true;
    levelConfigs->LevelsOrder.CyclingStartNumber = 4;
    try {
        Orders().GetLevelOrderByNumber(9);
        FAIL() << "a loop start past the main list";
    } catch (const lb::LevelConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("CyclingStartNumber is 4"), std::string::npos)
            << e.what();
    }
}

TEST_F(LevelOrderTest, BuiltLevelsShareTheirConfigAndGetFreshCompletionData) {
    // Two mains with a loop from the second: number 2 is m2 as Main, and number 3 is m2 again as
    // Looped.
    levelConfigs = MakeConfigs(0, 2);
    levelConfigs->LevelsOrder.CyclingEnabled = true;
    levelConfigs->LevelsOrder.CyclingStartNumber = 2;
    Build();
    auto& builder = *Get<lb::ILevelBuilder>();
    std::shared_ptr<lb::Level> second = builder.BuildLevel(2);
    EXPECT_EQ(second->Config->Order.Type, LevelOrderType::Main);
    // Set on the older level so that the check on the third can show that completion data is not
    // carried over.
    second->CompletionData.IsLevelCompleted = true;
    std::shared_ptr<lb::Level> third = builder.BuildLevel(3);
    EXPECT_EQ(third->LevelNumber, 3);
    EXPECT_EQ(third->Config->LevelId, "m2");
    EXPECT_FALSE(third->CompletionData.IsLevelCompleted);
    // One config record per id: the latest build's order shows through every level of it.
    EXPECT_EQ(second->Config.get(), third->Config.get());
    // Building level 3 rewrote the order in the shared record, so level 2 now reads as Looped
    // although it was built as Main.
    EXPECT_EQ(second->Config->Order.Type, LevelOrderType::Looped);
    // The config is the very element of the loaded list, so editing it through a level edits the
    // list. Code that wants a private variant must copy it first.
    EXPECT_EQ(&levelConfigs->LevelConfigs[1], second->Config.get());
}

}  // namespace
}  // namespace levelstest
