/*
 * Checks that the shipped shooting settings load with sensible limits, and that ReadFields refuses
 * bad values with a message naming the field. The refusal test feeds it small JSON texts and then
 * looks at the settings object, which has to be unchanged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/targets/ShootSettings.h"

namespace {

using game::bowhold::ShootSettings;

TEST(ShootSettingsTest, ShippedAssetIsValid) {
    // The root is shared by the whole process, so it is put back straight after the load for the
    // tests that follow.
    std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    auto settings = engine::Resources::LoadSettings<ShootSettings>("Settings/ShootSettings");
    engine::Resources::SetRoot(previous);
    EXPECT_LE(settings->minAngle, settings->maxAngle);
    EXPECT_GE(settings->maxStartSpeed, 1.0f);
}

struct BadShootCase {
    const char* json;
    // Searched for inside the error text, so a row may give just its beginning, as the
    // forceRandomness row does.
    const char* message;
};

TEST(ShootSettingsTest, OutOfRangeValueIsRefusedByNameAndKeepsTheSettings) {
    const BadShootCase cases[] = {
        {R"({"maxStartSpeed": 0.5})", "field 'maxStartSpeed': must be within 1..100, got 0.5"},
        {R"({"strength": 31})", "field 'strength': must be within 1..30, got 31"},
        {R"({"forceRandomness": -0.1})", "field 'forceRandomness': must be within 0..0.5"},
        {R"({"delayRandomness": 2})", "field 'delayRandomness': must be within 0..1, got 2"},
        {R"({"minAngle": 50, "maxAngle": 40})", "field 'minAngle': must not be above maxAngle"},
    };
    for (const BadShootCase& c : cases) {
        SCOPED_TRACE(c.json);
        ShootSettings settings;
        // A marker value: it would be lost if a refused read reset the object or, in the strength
        // row, wrote its 31.
        settings.strength = 7;
        try {
            engine::ReadFields(settings, nlohmann::json::parse(c.json), "ShootSettings.json");
            ADD_FAILURE() << "accepted";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(settings.strength, 7.0f);
        // The last row offers 50 for minAngle, which breaks the rule between two fields; finding
        // the initial 0.01 shows that it was not written either.
        EXPECT_EQ(settings.minAngle, 0.01f);
    }
}

}  // namespace
