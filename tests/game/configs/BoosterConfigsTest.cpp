/*
 * Looks booster settings up by type and checks that a stored one comes back, while a type without
 * an entry throws std::out_of_range whose text gives the type's name, or its number when it has
 * none.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/configs/BoosterConfigs.h"

namespace {

using namespace game::configs;

TEST(BoosterConfigTest, GetNamesTheMissingTypeEvenWhenItIsNoKnownValue) {
    BoosterConfig config;
    config.BoosterSettings = {BoosterSetting{BoosterType::Mine, 1.0f, 2, 0, 10, 1}};
    EXPECT_EQ(config.Get(BoosterType::Mine).Price, 10);
    struct Case {
        BoosterType type;
        std::string message;
    };
    const Case cases[] = {
        {BoosterType::FireArrows, "No booster setting for type FireArrows"},
        {static_cast<BoosterType>(6), "No booster setting for type 6"},
        {static_cast<BoosterType>(-1), "No booster setting for type -1"},
        {static_cast<BoosterType>(1000000), "No booster setting for type 1000000"},
    };
    for (const Case& c : cases) {
        try {
            config.Get(c.type);
            // Reached only if Get returned; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "expected no setting for " << c.message;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
