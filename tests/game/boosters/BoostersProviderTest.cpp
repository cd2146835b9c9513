/*
 * Checks the booster inventory: how stacks change, how kinds are chosen for a battle, and how
 * saves and configs with bad content are read. The provider gets its stacks either from
 * PrepareInitial or from Deserialize, and one of the two comes before any lookup. Level and
 * configs are shared with the provider, so a test changes them in place and the next call uses the
 * new values. The expected lists rely on one fixed order of kinds. The last tests cover the config
 * fallback and the icon lookup.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/boosters/BoostersProvider.h"
#include "game/bowhold/boosters/Registration.h"
#include "game/configs/ConfigTexts.h"
#include "game/hud/HudFixture.h"

namespace {

using game::bowhold::BoosterData;
using game::bowhold::BoostersProvider;
using game::bowhold::BoostersSaveData;
using game::configs::BoosterConfigs;
using game::configs::BoosterSetting;
using game::configs::BoosterType;
using Stacks = std::vector<BoosterData>;
using Kinds = std::vector<BoosterType>;

using BoostersTestLevel = hudtest::FixedLevelNumber;

// Sets just the fields the provider tests depend on; the others, such as the price, keep their
// defaults.
BoosterSetting BoosterUnlockedAt(BoosterType type, int level, int perPurchase = 1) {
    BoosterSetting setting;
    setting.Type = type;
    setting.Level = level;
    setting.AmountPerPurchase = perPurchase;
    return setting;
}

/// An inventory at level 5 with Melee (level 1), Mine (level 3) and Barricade (level 5)
/// unlocked, FireArrows from level 9, and at most `MaxAmount` 2 kinds per battle.
class BoostersProviderTest : public testing::Test {
protected:
    BoostersProviderTest() {
        level->number = 5;
        configs->BoosterConfig.MaxAmount = 2;
        // FireworkArrows and IceArrows have no setting here. They still get a stack, but they
        // never count as unlocked and have no pack size.
        configs->BoosterConfig.BoosterSettings = {BoosterUnlockedAt(BoosterType::Melee, 1),
                                                  BoosterUnlockedAt(BoosterType::Mine, 3),
                                                  BoosterUnlockedAt(BoosterType::Barricade, 5, 3),
                                                  BoosterUnlockedAt(BoosterType::FireArrows, 9)};
        // The last two dependencies are null, so tests on this fixture can use only the calls that
        // work without them.
        provider->Inject(level, configs, nullptr, nullptr);
        provider->PrepareInitial();
    }

    // May be called repeatedly on the same provider: each load has to replace the stacks of the
    // one before, not add to them.
    Stacks Load(const Stacks& saved) {
        BoostersSaveData save;
        save.BoosterDatas = saved;
        provider->Deserialize(save, {});
        return provider->BoosterDatas();
    }

    std::shared_ptr<BoostersTestLevel> level = std::make_shared<BoostersTestLevel>();
    std::shared_ptr<BoosterConfigs> configs = std::make_shared<BoosterConfigs>();
    std::shared_ptr<BoostersProvider> provider = std::make_shared<BoostersProvider>();
};

// The order matters, not just the content: lists are compared element by element, and other tests
// rely on Barricade being at index 2 and FireworkArrows at index 3.
const Stacks kEmptyBoosterStacks = {{BoosterType::Melee, 0},     {BoosterType::Mine, 0},
                                    {BoosterType::Barricade, 0}, {BoosterType::FireworkArrows, 0},
                                    {BoosterType::IceArrows, 0}, {BoosterType::FireArrows, 0}};

TEST_F(BoostersProviderTest, AFreshInventoryHoldsAnEmptyStackOfEveryKindInOrder) {
    EXPECT_EQ(provider->BoosterDatas(), kEmptyBoosterStacks);
    EXPECT_EQ(provider->Serialize()->BoosterDatas, kEmptyBoosterStacks);
}

TEST_F(BoostersProviderTest, StacksGrowByAddsAndPacksAndShrinkByUse) {
    provider->AddBoosters(BoosterType::Mine, 2);
    provider->AddPurchasedPack(BoosterType::Barricade);
    provider->BoosterUsed(BoosterType::Mine);
    // Mine goes 0 + 2 - 1 = 1, while Barricade gets its pack size of 3 from the settings.
    EXPECT_EQ(provider->CurrentAmountOf(BoosterType::Mine), 1);
    EXPECT_EQ(provider->CurrentAmountOf(BoosterType::Barricade), 3);
    EXPECT_EQ(provider->CurrentAmountOf(BoosterType::Melee), 0);
}

TEST_F(BoostersProviderTest, BadChangesThrowAndLeaveTheStackAsItWas) {
    // Leaves room for exactly one more, so adding 2 would overflow the 32-bit amount and has to be
    // refused before the stack is touched.
    provider->AddBoosters(BoosterType::Melee, std::numeric_limits<int32_t>::max() - 1);
    EXPECT_THROW(provider->AddBoosters(BoosterType::Melee, 2), std::invalid_argument);
    EXPECT_THROW(provider->AddBoosters(BoosterType::Mine, -1), std::invalid_argument);
    // Mine is still empty, since the add of -1 was refused, so there is nothing to use.
    EXPECT_THROW(provider->BoosterUsed(BoosterType::Mine), std::logic_error);
    EXPECT_THROW(provider->AddPurchasedPack(BoosterType::IceArrows), std::out_of_range)
        << "a kind without a setting has no pack size";
    // Written out instead of EXPECT_THROW because the message is checked too; the failure line is
    // reached only if nothing is thrown.
    try {
        provider->CurrentAmountOf(static_cast<BoosterType>(9));
        ADD_FAILURE() << "an unknown kind has no stack";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No booster stack for type 9");
    }
    EXPECT_EQ(provider->CurrentAmountOf(BoosterType::Melee),
              std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(provider->CurrentAmountOf(BoosterType::Mine), 0);
}

TEST_F(BoostersProviderTest, AmountToSelectIsTheUnlockedKindsCappedByTheMaximum) {
    struct Case {
        int level;
        int maxAmount;
        int expected;
    };
    // The result is the smaller of the unlocked kinds and the maximum. At level 5 three kinds are
    // unlocked (levels 1, 3 and 5), so a maximum of 3 gives 3 and a maximum of 2 gives 2. Level 9
    // adds FireArrows, and a maximum of 9 then gives 4.
    const Case cases[] = {{1, 3, 1}, {2, 3, 1}, {3, 3, 2}, {5, 3, 3},
                          {5, 2, 2}, {9, 9, 4}, {9, 0, 0}, {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", max " + std::to_string(c.maxAmount));
        level->number = c.level;
        configs->BoosterConfig.MaxAmount = c.maxAmount;
        EXPECT_EQ(provider->AmountToSelect(), c.expected);
    }
}

TEST_F(BoostersProviderTest, SelectingTogglesAndPastTheLimitDropsTheOldestChoice) {
    struct Case {
        const char* name;
        int level;
        Kinds taps;
        Kinds selected;
    };
    const BoosterType A = BoosterType::Melee, B = BoosterType::Mine, C = BoosterType::Barricade;
    // The limit is AmountToSelect, which is 2 at level 5. Tapping A, B, C drops A and leaves {B,
    // C}; tapping B again removes it and leaves {C}. At level 1 the limit is 1, so B replaces A
    // although Mine unlocks at level 3: the level decides how many choices fit, not which kinds
    // may be tapped. At level 0 the limit is 0 and no choice stays.
    const Case cases[] = {
        {"third choice replaces the first", 5, {A, B, C}, {B, C}},
        {"a selected kind taps off", 5, {A, B, C, B}, {C}},
        {"tapping off frees room", 5, {A, B, A, C}, {B, C}},
        {"one unlocked kind leaves room for one", 1, {A, B}, {B}},
        {"nothing unlocked keeps nothing", 0, {A}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->number = c.level;
        // All cases share one provider, so the choices of the previous case must go first.
        provider->ClearSelection();
        for (BoosterType kind : c.taps)
            provider->TrySelectItem(kind);
        EXPECT_EQ(provider->SelectedBoosters(), c.selected);
    }
}

TEST_F(BoostersProviderTest, ALoadedListIsCompletedDeduplicatedAndCleanedOfUnknownKinds) {
    struct Case {
        const char* name;
        Stacks saved;
        Stacks loaded;
    };
    // Whatever the saved order, the loaded list has the six known kinds in the fixed order.
    // Missing kinds come in at 0, of two IceArrows entries with 1 and 7 the first wins, and the
    // entry of type 12 is dropped while its neighbour FireArrows keeps its 3.
    const Case cases[] = {
        {"an older save lacking kinds",
         {{BoosterType::Mine, 4}, {BoosterType::Melee, 2}},
         {{BoosterType::Melee, 2},
          {BoosterType::Mine, 4},
          {BoosterType::Barricade, 0},
          {BoosterType::FireworkArrows, 0},
          {BoosterType::IceArrows, 0},
          {BoosterType::FireArrows, 0}}},
        {"an empty list", {}, kEmptyBoosterStacks},
        {"a repeated kind keeps its first amount",
         {{BoosterType::IceArrows, 1}, {BoosterType::IceArrows, 7}},
         {{BoosterType::Melee, 0},
          {BoosterType::Mine, 0},
          {BoosterType::Barricade, 0},
          {BoosterType::FireworkArrows, 0},
          {BoosterType::IceArrows, 1},
          {BoosterType::FireArrows, 0}}},
        {"a kind of a later build",
         {{static_cast<BoosterType>(12), 5}, {BoosterType::FireArrows, 3}},
         {{BoosterType::Melee, 0},
          {BoosterType::Mine, 0},
          {BoosterType::Barricade, 0},
          {BoosterType::FireworkArrows, 0},
          {BoosterType::IceArrows, 0},
          {BoosterType::FireArrows, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        EXPECT_EQ(Load(c.saved), c.loaded);
        // Done after the list is compared, so it cannot disturb that check, and the next case's
        // load wipes it. Index 2 is Barricade, loaded as 0 in each case, so the amount becomes 1.
        provider->AddBoosters(BoosterType::Barricade, 1);
        EXPECT_EQ(provider->CurrentAmountOf(BoosterType::Barricade), c.loaded[2].Amount + 1)
            << "every kind can be looked up after loading";
    }
}

TEST(BoostersSaveDataTest, TheRecordRoundTripsUnderItsNameAndANegativeAmountReadsAsZero) {
    corvane::saves::SaveRecordTypes types;
    game::bowhold::RegisterBoosterSaveRecords(types);
    // Registering a second time must be harmless, and the record must still be found by its name.
    game::bowhold::RegisterBoosterSaveRecords(types);
    const corvane::saves::SaveRecordType* type = types.FindByName("Boosters");
    ASSERT_NE(type, nullptr);

    auto level = std::make_shared<BoostersTestLevel>();
    // Left without settings: stacks exist for every kind regardless of the configs.
    auto configs = std::make_shared<BoosterConfigs>();
    BoostersProvider written;
    written.Inject(level, configs, nullptr, nullptr);
    written.PrepareInitial();
    written.AddBoosters(BoosterType::FireworkArrows, 5);
    written.AddBoosters(BoosterType::Melee, 1);
    const corvane::saves::SaveJson json = type->write(*written.Serialize());
    // Index 3 is FireworkArrows in the fixed order. The kind is stored by name and not by number,
    // so renaming one would affect existing saves.
    EXPECT_EQ(json.at("BoosterDatas").at(3).at("Type"), "FireworkArrows");

    BoostersProvider read;
    read.Inject(level, configs, nullptr, nullptr);
    // PrepareInitial is not called on `read`, so Deserialize alone has to build the stacks. The
    // cast to a reference throws std::bad_cast if the registered type creates some other record.
    read.Deserialize(dynamic_cast<const BoostersSaveData&>(*type->read(json)), {});
    EXPECT_EQ(read.BoosterDatas(), written.BoosterDatas());

    engine::ScopedLogCapture log;
    auto bad = type->read(
        corvane::saves::SaveJson::parse(R"({"BoosterDatas": [{"Type": "Mine", "Amount": -4}]})"));
    // Loaded into the same provider, which still holds 5 FireworkArrows from the first load. The
    // new record does not mention that kind, so it must fall to 0, just as Mine's -4 does.
    read.Deserialize(dynamic_cast<const BoostersSaveData&>(*bad), {});
    EXPECT_EQ(read.CurrentAmountOf(BoosterType::Mine), 0);
    EXPECT_EQ(read.CurrentAmountOf(BoosterType::FireworkArrows), 0);
}

// A file that cannot be opened gives an empty string and no error here; parsing that text in the
// test below then throws.
std::string ShippedBoostersText() {
    std::ifstream file(std::string(BOWHOLD_ASSETS) + "/Configs/boosters.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(BoosterConfigsFallbackTest, AnUnknownKindOrNegativeAmountIsReportedAndTheShippedTextUsed) {
    struct Case {
        const char* name;
        std::string remote;
        std::string reported;
    };
    // Each remote text has one bad value, and `reported` is the word the error log must contain
    // for it.
    const Case cases[] = {
        {"an unknown kind", R"({"MaxAmount": 1, "BoosterSettings": [{"Type": "Laser"}]})", "Laser"},
        {"a negative price", R"({"MaxAmount": 1, "BoosterSettings": [{"Price": -5}]})", "Price"},
        {"a negative pack", R"({"MaxAmount": 1, "BoosterSettings": [{"AmountPerPurchase": -1}]})",
         "AmountPerPurchase"},
        {"a negative maximum", R"({"MaxAmount": -2, "BoosterSettings": []})", "MaxAmount"},
    };
    // The shipped text's own price, so retuning it keeps this test meaningful.
    int shippedFirePrice = -1;
    const nlohmann::json shipped = nlohmann::json::parse(ShippedBoostersText());
    for (const auto& setting : shipped["BoosterSettings"]) {
        if (setting["Type"] == "FireArrows")
            shippedFirePrice = setting["Price"];
    }
    // Still -1 if the shipped list has no FireArrows entry, in which case the price comparison
    // below would mean nothing.
    ASSERT_GE(shippedFirePrice, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        auto configs = std::make_shared<BoosterConfigs>();
        // The remote text comes first and the shipped one second, as the fallback, both under the
        // key "boosters".
        configtest::FillFromTexts(
            configs,
            std::make_shared<configtest::ConfigTexts>(
                std::map<std::string, std::string>{{"boosters", c.remote}}),
            std::make_shared<configtest::ConfigTexts>(
                std::map<std::string, std::string>{{"boosters", ShippedBoostersText()}}));
        // The remote texts have a maximum of 1 or -2 and at most one setting, so 3 and 6 show that
        // the whole text was replaced, not just the bad value. Unlike the price, both numbers are
        // fixed here and must follow any change to the shipped file.
        EXPECT_EQ(configs->BoosterConfig.MaxAmount, 3);
        ASSERT_EQ(configs->BoosterSettings().size(), 6u);
        EXPECT_EQ(configs->BoosterConfig.Get(BoosterType::FireArrows).Price, shippedFirePrice);
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "boosters"));
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.reported));
    }
}

TEST(BoosterIconProviderTest, EachImageComesFromTheFirstRecordOfItsKind) {
    game::bowhold::BoosterIconProvider icons;
    // Each record holds the kind and then its absent, active and disabled images. The second Mine
    // record must never be used.
    icons.boosterIcons = {{BoosterType::Mine, "Ui/MineOff", "Ui/MineOn", "Ui/MineGrey"},
                          {BoosterType::Mine, "Ui/Other", "Ui/Other", "Ui/Other"}};
    EXPECT_EQ(icons.GetAbsent(BoosterType::Mine), "Ui/MineOff");
    EXPECT_EQ(icons.GetActive(BoosterType::Mine), "Ui/MineOn");
    EXPECT_EQ(icons.GetDisabled(BoosterType::Mine), "Ui/MineGrey");
    try {
        icons.GetActive(BoosterType::IceArrows);
        ADD_FAILURE() << "IceArrows has no icon";
    } catch (const std::out_of_range& e) {
        // The message gives the kind by name, whereas the stack lookup above reports an unknown
        // kind by its number.
        EXPECT_STREQ(e.what(), "No booster icon for type IceArrows");
    }
}

}  // namespace
