/*
 * Checks what happens to a remote level order that can't be played: an error is logged and the
 * shipped order takes its place. Apply wraps both sets of texts in providers, hands the shipped
 * one to a fresh LevelBasedConfigs and fills that object from the remote one. The tests then read
 * the resulting order and the captured log. The capture has to exist before Apply runs, since the
 * reports are written during it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/configs/ConfigTexts.h"
#include "game/configs/LevelBasedConfigs.h"

namespace {

using namespace corvane::configs;
using game::configs::LevelBasedConfigs;

// A fallback is recognised by these values: no remote order in the first test sets the start
// number 2 or lists these three main ids.
const std::string kShippedOrder =
    R"({"CyclingEnabled": true, "CyclingStartNumber": 2, "TutorialLevelsOrder": ["t1"],
        "MainLevelsOrder": ["m1", "m2", "m3"]})";

// The ids of the shipped order, tutorial and main, have their entries in the two level_ texts, so
// this set can serve as a playable fallback.
std::map<std::string, std::string> Shipped() {
    return {{"levels_order", kShippedOrder},
            {"levels_settings", R"({"LevelCompleteDelay": 1})"},
            {"level_t1", R"([{"LevelId": "t1", "AreaId": "Meadow"}])"},
            {"level_m", R"([{"LevelId": "m1", "AreaId": "Meadow"},
                            {"LevelId": "m2", "AreaId": "Meadow"},
                            {"LevelId": "m3", "AreaId": "Hill"}])"},
            {"revive_config", "{}"}};
}

/// Fills the level configs from remote texts with the shipped ones behind them.
std::shared_ptr<LevelBasedConfigs> Apply(std::map<std::string, std::string> remote,
                                         std::map<std::string, std::string> shipped = Shipped()) {
    auto shippedTexts = std::make_shared<configtest::ConfigTexts>(std::move(shipped));
    auto configs = std::make_shared<LevelBasedConfigs>();
    // The configs object and the filler share one shipped provider. Injecting comes before
    // filling, so the shipped order is at hand when the filled one turns out to be unplayable.
    configs->Inject({shippedTexts});
    configtest::FillFromTexts(configs, std::make_shared<configtest::ConfigTexts>(std::move(remote)),
                              shippedTexts);
    return configs;
}

TEST(LevelOrderFallbackTest, AnUnplayableOrderIsReportedAndTheShippedOneIsUsed) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> remote;
        std::string reported;
    };
    // List indices in the reports count from 0, start positions from 1: in m1, m9 the bad id is
    // MainLevelsOrder[1], while a start of 3 with two main ids is outside 1..2.
    const Case cases[] = {
        {"a main id without a config",
         {{"levels_order", R"({"MainLevelsOrder": ["m1", "m9"]})"}},
         "levels_order MainLevelsOrder[1] names level \"m9\" that has no level config"},
        {"a tutorial id without a config",
         {{"levels_order", R"({"TutorialLevelsOrder": ["t5"], "MainLevelsOrder": ["m1"]})"}},
         "levels_order TutorialLevelsOrder[0] names level \"t5\" that has no level config"},
        {"an id whose config the remote level configs left out",
         {{"levels_order", R"({"MainLevelsOrder": ["m1", "m4"]})"},
          {"level_x",
           R"([{"LevelId": "t1", "AreaId": "Meadow"}, {"LevelId": "m1", "AreaId": "Meadow"},
                          {"LevelId": "m2", "AreaId": "Meadow"}, {"LevelId": "m3", "AreaId": "Hill"}])"}},
         "levels_order MainLevelsOrder[1] names level \"m4\" that has no level config"},
        {"a loop start past the main list",
         {{"levels_order", R"({"CyclingStartNumber": 3, "MainLevelsOrder": ["m1", "m2"]})"}},
         "levels_order.CyclingStartNumber: position 3 is outside 1..2"},
        {"a random start of 0",
         {{"levels_order", R"({"RandomStartNumber": 0, "MainLevelsOrder": ["m1"]})"}},
         "levels_order.RandomStartNumber: position 0 is outside 1..1"},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        auto configs = Apply(c.remote);
        EXPECT_EQ(configs->LevelsOrder.MainLevelsOrder,
                  (std::vector<std::string>{"m1", "m2", "m3"}))
            << c.name;
        // The order is replaced as a whole, not field by field: in the loop start case the remote
        // 3 gives way to the shipped 2.
        EXPECT_EQ(configs->LevelsOrder.CyclingStartNumber, 2) << c.name;
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.reported)) << c.name;
        EXPECT_EQ(configs->LevelSettings.LevelCompleteDelay, 1.0f) << "other keys untouched";
    }
}

TEST(LevelOrderFallbackTest, APlayableOrderIsKeptAndABadShippedOrderIsNotTaken) {
    {
        engine::ScopedLogCapture log;
        auto configs = Apply({{"levels_order", R"({"MainLevelsOrder": ["m3", "m1"]})"}});
        EXPECT_EQ(configs->LevelsOrder.MainLevelsOrder, (std::vector<std::string>{"m3", "m1"}));
        EXPECT_FALSE(log.Sink().Contains(engine::LogLevel::Error, "levels_order"));
    }
    engine::ScopedLogCapture log;
    // Here the shipped order names gone and the remote one m7, neither with a level config. With
    // no playable order to fall back on, the remote list stays.
    auto shipped = Shipped();
    shipped["levels_order"] = R"({"MainLevelsOrder": ["m1", "gone"]})";
    auto configs = Apply({{"levels_order", R"({"MainLevelsOrder": ["m7"]})"}}, shipped);
    EXPECT_EQ(configs->LevelsOrder.MainLevelsOrder, (std::vector<std::string>{"m7"}));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "The shipped levels_order MainLevelsOrder[1] names level "
                                    "\"gone\" that has no level config too; the order is kept"));
}

}  // namespace
