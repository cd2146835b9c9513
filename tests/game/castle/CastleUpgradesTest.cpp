/*
 * Tests how castle upgrades are priced, limited, saved and read from JSON. The first tests need no
 * castle: they check the level arithmetic on plain settings objects, then feed bad JSON to the
 * settings readers, then pass save records through their registered types. The later ones resolve
 * real upgraders from the fixture's container and follow one upgrade through its outputs: the info
 * it fills, the event, the new level and the save request. The last test makes an upgrader whose
 * settings cannot be found.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/resources/ResourceError.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "game/bowhold/castle/CastleBuildingAnimations.h"
#include "game/castle/CastleFixture.h"

namespace {

using castletest::CastleTest;
using game::bowhold::CastleSectionsUpgrader;
using game::bowhold::CastleSectionsUpgradeSettings;
using game::bowhold::CastleUnitsUpgrader;
using game::bowhold::CastleUnitsUpgradeSettings;
using game::bowhold::LevelsUpgradeInfo;

// Amounts are linear in the distance from the base level: by default 2 sections plus 1 per level
// and 4 units plus 2 per level. Base 2 and level 5 give 2 + 3 = 5 sections and 4 + 6 = 10 units. A
// level below the base is not raised to it: base 2 and level 1 give 1 section and 2 units.
TEST(CastleUpgradeSettingsTest, AmountsGrowFromTheBaseLevel) {
    struct Case {
        int baseLevel;
        int level;
        int sections;
        int units;
    };
    const Case cases[] = {
        {0, 0, 2, 4}, {0, 1, 3, 6}, {0, 3, 5, 10}, {2, 2, 2, 4}, {2, 5, 5, 10}, {2, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("base " + std::to_string(c.baseLevel) + ", level " + std::to_string(c.level));
        CastleSectionsUpgradeSettings sections;
        CastleUnitsUpgradeSettings units;
        sections.BaseLevel = units.BaseLevel = c.baseLevel;
        EXPECT_EQ(sections.GetSectionsAmountForLevel(c.level), c.sections);
        EXPECT_EQ(units.GetUnitsAmountForLevel(c.level), c.units);
    }
}

// An entry holds the price of reaching the level of its index, so going from 0 to 1 costs entry 1.
// Levels past the end reuse the last entry: 0 to 5 costs 100 + 250 + 250 + 250 + 250 = 1100. An
// empty or backward run costs 0.
TEST(CastleUpgradeSettingsTest, PricesUseTheLastEntryForHigherLevelsAndSumOverARun) {
    CastleSectionsUpgradeSettings settings;
    settings.upgradePrices = {0, 100, 250};
    struct Case {
        int from;
        int to;
        long long price;
    };
    const Case cases[] = {{0, 1, 100},  {1, 2, 250}, {4, 5, 250}, {0, 2, 350},
                          {0, 5, 1100}, {2, 2, 0},   {3, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(settings.PriceBetween(c.from, c.to), c.price);
    }
    EXPECT_EQ(settings.SinglePriceOf(5), 250);
}

// The message is matched as a part of the error text, so a case may give just its telling piece.
struct BadCase {
    const char* json;
    const char* message;
};

/// Reads each case into a fresh T, expects it refused with its message, and hands the
/// untouched settings to `check`.
template <typename T, typename Check>
void ExpectRefused(std::initializer_list<BadCase> cases, Check check) {
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        // A new object for each case, so values from one case cannot reach the check of the next.
        T settings;
        try {
            engine::ReadFields(settings, nlohmann::json::parse(c.json), "Settings.json");
            // Records the failure without throwing, so the check below still runs. An exception
            // other than ResourceError is not caught here and fails the test by itself.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        check(settings);
    }
}

// The message must name the field, and for a list the index as well. MaxLevel is compared with
// BaseLevel here with UseMaxLevel set, which is the condition the message names.
TEST(CastleUpgradeSettingsTest, BadValuesAreRefusedByFieldAndLeaveTheSettings) {
    ExpectRefused<CastleSectionsUpgradeSettings>(
        {
            {R"({"upgradePrices": [0, -5]})",
             "field 'upgradePrices[1]': must not be negative, got -5"},
            {R"({"upgradePrices": []})", "field 'upgradePrices': must not be empty"},
            {R"({"UseMaxLevel": true, "MaxLevel": 1, "BaseLevel": 2})",
             "field 'MaxLevel': must not be below BaseLevel (2) while UseMaxLevel is set, got 1"},
            {R"({"sectionsAmountPerLevel": -1})",
             "field 'sectionsAmountPerLevel': must not be negative"},
            {R"({"BaseLevel": -1})", "field 'BaseLevel': must not be negative, got -1"},
        },
        [](const CastleSectionsUpgradeSettings& settings) {
            // The default value. The first case holds a valid 0 before its bad -5, and the list
            // must not be left half read.
            EXPECT_EQ(settings.upgradePrices, (std::vector<int32_t>{0, 0}));
            // One case supplies BaseLevel 2 along with a MaxLevel that is refused, so a value of 0
            // shows that the good field was not applied either.
            EXPECT_EQ(settings.BaseLevel, 0);
        });
    ExpectRefused<CastleUnitsUpgradeSettings>(
        {{R"({"baseUnitsAmount": -4})", "field 'baseUnitsAmount': must not be negative"}},
        [](const CastleUnitsUpgradeSettings& settings) { EXPECT_EQ(settings.baseUnitsAmount, 4); });
}

TEST(CastleUpgradeSettingsTest, CastleAssetsNamingNoFileOrBadTimesAreRefused) {
    std::string previous = engine::Resources::Root();
    // These checks look for files under the root, and this test has no fixture to set it, so the
    // root is switched here and put back at the end.
    engine::Resources::SetRoot(BOWHOLD_TEST_ASSETS);
    ExpectRefused<game::bowhold::CastleStructureSettings>(
        {
            {R"({"castleTemplate": "Castle/Nowhere", "orderedCastleSections": ["Castle/SectionTwo"]})",
             "field 'castleTemplate': names no file under the assets folder: 'Castle/Nowhere'"},
            {R"({"castleTemplate": "Castle/Castle", "orderedCastleSections": []})",
             "field 'orderedCastleSections': must not be empty"},
            {R"({"castleTemplate": "Castle/Castle", "orderedCastleSections": ["Castle/SectionTwo", "Castle/Gone"]})",
             "field 'orderedCastleSections[1]': names no file"},
            {R"({"orderedCastleSections": ["Castle/SectionTwo"]})",
             "field 'castleTemplate': must not be empty"},
        },
        [](const game::bowhold::CastleStructureSettings& settings) {
            // Two cases name a template that exists but spoil the section list. The template must
            // stay empty, because a refused read applies none of its fields.
            EXPECT_TRUE(settings.castleTemplate.empty());
            EXPECT_TRUE(settings.orderedCastleSections.empty());
        });
    ExpectRefused<game::bowhold::CastleBuildingAnimations>(
        {
            {R"({"partAppearDuration": -0.5})", "field 'partAppearDuration': must not be negative"},
            {R"({"unitAppearFX": "Effects/Nothing"})", "field 'unitAppearFX': names no file"},
        },
        [](const game::bowhold::CastleBuildingAnimations& settings) {
            EXPECT_EQ(settings.partAppearDuration, 0.5f);
            EXPECT_TRUE(settings.unitAppearFX.empty());
        });
    engine::Resources::SetRoot(previous);
}

TEST(CastleUpgradeSaveDataTest, RecordsRoundTripUnderTheirNamesAndABadLevelReadsAsTheDefault) {
    corvane::saves::SaveRecordTypes types;
    game::bowhold::RegisterCastleSaveRecords(types);
    engine::ScopedLogCapture log;
    for (const char* name : {"CastlesSectionsUpgrades", "CastlesUnitsUpgrades"}) {
        SCOPED_TRACE(name);
        const corvane::saves::SaveRecordType* type = types.FindByName(name);
        ASSERT_NE(type, nullptr);
        // The same units record goes through both registered types, so each of them must write
        // CurrentLevel from it.
        game::bowhold::CastleUnitsUpgradesSaveData record;
        record.CurrentLevel = 7;
        const corvane::saves::SaveJson written = type->write(record);
        EXPECT_EQ(written.at("CurrentLevel"), 7);
        auto read = type->read(written);
        EXPECT_EQ(dynamic_cast<const game::bowhold::LeveledUpgraderSaveData&>(*read).CurrentLevel,
                  7);
        // A bad level in a save does not throw as a bad setting does; the record is read with
        // level 0.
        auto bad = type->read(corvane::saves::SaveJson::parse(R"({"CurrentLevel": -2})"));
        EXPECT_EQ(dynamic_cast<const game::bowhold::LeveledUpgraderSaveData&>(*bad).CurrentLevel,
                  0);
    }
    // The loop above would pass with the two names swapped, so the type behind the sections name
    // is checked separately.
    EXPECT_EQ(types.FindByName("CastlesSectionsUpgrades")->type,
              typeid(game::bowhold::CastleSectionsUpgradesSaveData));
}

/// Upgraders over tests/data/Settings/Upgrades: sections from level 0 with prices 0, 100, 250
/// and a maximum of 3; units from base level 1.
class CastleUpgraderTest : public CastleTest {
protected:
    // The base constructor has set the root and the bindings, so the container can be built here.
    // Both upgraders then exist before a test body starts, which is too late for that body to
    // change their settings.
    CastleUpgraderTest() {
        container.Build();
        sections = container.Resolve<CastleSectionsUpgrader>();
        units = container.Resolve<CastleUnitsUpgrader>();
    }

    std::shared_ptr<CastleSectionsUpgrader> sections;
    // Hides the base fixture's `units`, which is the stub factory. In these tests the name means
    // the upgrader.
    std::shared_ptr<CastleUnitsUpgrader> units;
};

// Two levels bought in one call cost 100 + 250 = 350, yet bring one event and one save request.
TEST_F(CastleUpgraderTest, AnUpgradeRecordsItsPriceSavesAndAnnouncesOnce) {
    std::vector<LevelsUpgradeInfo> announced;
    engine::Subscription onUpgraded = sections->OnUpgraded().Subscribe(
        [&](const LevelsUpgradeInfo& info) { announced.push_back(info); });
    EXPECT_EQ(static_cast<double>(sections->GetNextLevelPrice().Amount()), 100.0);

    std::optional<LevelsUpgradeInfo> info;
    ASSERT_TRUE(sections->TryUpgrade(2, info));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->FromLevel, 0);
    EXPECT_EQ(info->ToLevel, 2);
    EXPECT_EQ(info->LevelsUpgraded(), 2);
    EXPECT_EQ(static_cast<double>(info->Price.Amount()), 350.0);
    EXPECT_EQ(&info->Price.Type(), &castletest::Coin::Instance());
    EXPECT_EQ(sections->CurrentLevel(), 2);
    EXPECT_EQ(scheduler->requests, 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].ToLevel, 2);
    // From level 2 the next level is 3, past the three listed prices, so the last one applies
    // again.
    EXPECT_EQ(static_cast<double>(sections->GetNextLevelPrice().Amount()), 250.0);
}

// IsMaxLevel is given the level to be reached. With a maximum of 3 it is false for 3, which may
// still be bought, and true for 4.
TEST_F(CastleUpgraderTest, TheMaximumLevelStopsUpgradesWithoutAChange) {
    std::optional<LevelsUpgradeInfo> info;
    ASSERT_TRUE(sections->TryUpgrade(2, info));
    EXPECT_FALSE(sections->IsMaxLevel(3));
    ASSERT_TRUE(sections->TryUpgrade(1, info));
    EXPECT_TRUE(sections->IsMaxLevel(4));
    int announced = 0;
    engine::Subscription onUpgraded =
        sections->OnUpgraded().Subscribe([&](const LevelsUpgradeInfo&) { ++announced; });
    // The two upgrades above have already asked for saves, so the refused one is measured against
    // this count.
    const int saves = scheduler->requests;

    EXPECT_FALSE(sections->TryUpgrade(1, info));
    // The info still held the previous upgrade, so a refusal has to clear it.
    EXPECT_FALSE(info.has_value());
    EXPECT_EQ(sections->CurrentLevel(), 3);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(scheduler->requests, saves);
    EXPECT_FALSE(units->IsMaxLevel(1000));  // no maximum set
}

// A rise of 0 or less is a caller's error and throws. A rise by the largest int32_t from level 1
// would overflow, and it returns false instead. Neither path changes the level or asks for a save.
TEST_F(CastleUpgraderTest, LevelsOnlyRiseAndAHugeRiseIsRefused) {
    std::optional<LevelsUpgradeInfo> info;
    EXPECT_THROW(units->TryUpgrade(0, info), std::invalid_argument);
    EXPECT_THROW(units->TryUpgrade(-1, info), std::invalid_argument);
    EXPECT_FALSE(units->TryUpgrade(std::numeric_limits<int32_t>::max(), info));
    EXPECT_EQ(units->CurrentLevel(), 1);
    EXPECT_EQ(scheduler->requests, 0);
}

TEST_F(CastleUpgraderTest, SavesCarryTheLevelAndANewPlayerStartsAtTheBaseLevel) {
    // Both upgraders are in the registry once they are resolved; the test does not add them.
    EXPECT_EQ(saveables->Saveables().size(), 2u);
    units->PrepareInitial();
    EXPECT_EQ(units->CurrentLevel(), 1);
    EXPECT_EQ(units->Serialize()->CurrentLevel, 1);

    // Loading a record replaces the level directly, without a purchase, and the section amount
    // then follows from the loaded level.
    game::bowhold::CastleSectionsUpgradesSaveData saved;
    saved.CurrentLevel = 2;
    sections->Deserialize(saved, corvane::saves::UtcNow());
    EXPECT_EQ(sections->CurrentLevel(), 2);
    EXPECT_EQ(sections->Serialize()->CurrentLevel, 2);
    EXPECT_EQ(sections->GetSectionsAmountForLevel(sections->CurrentLevel()), 4);
}

// Uses the plain castle fixture, because CastleUpgraderTest resolves its upgraders in the
// constructor, before a test could point the root elsewhere.
TEST_F(CastleTest, AnUpgraderWithoutItsSettingsLogsThePathAndUsesTheDefaults) {
    // No settings lie at the expected path under this folder, so the load fails when the upgrader
    // is made. The fixture's destructor restores the root.
    engine::Resources::SetRoot(std::string(BOWHOLD_TEST_ASSETS) + "/Castle");
    container.Build();
    auto upgrader = container.Resolve<CastleSectionsUpgrader>();
    // Missing settings are logged as an error and do not throw; the upgrader goes on with 2
    // sections at level 0.
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Error,
        "Settings at path Settings/Upgrades/CastleSectionsUpgradeSettings wasn't found!"));
    EXPECT_EQ(upgrader->GetSectionsAmountForLevel(0), 2);
    EXPECT_EQ(upgrader->CurrentLevel(), 0);
}

}  // namespace
