/*
 * Checks the switch that turns the analytics record on and off, together with the platform that
 * obeys it. Start() builds both over the current preferences store, and replacing `store` before
 * calling it again imitates a restart. The setting is stored as the text "True" or "False"; other
 * text is refused, and without a store the setting lives in memory.
 */
#include "framework/corvane/analytics/AnalyticsFileSetting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/corvane/analytics/JsonLinesAnalyticsPlatform.h"
#include "tests/TempFolder.h"

namespace {

using corvane::analytics::AnalyticsFileSetting;
using corvane::analytics::JsonLinesAnalyticsPlatform;

// Returns the raw lines. A file that cannot be opened gives an empty list, so a missing record
// looks like an empty one here; the restart test checks for existence instead.
std::vector<std::string> SettingFileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct AnalyticsSettingFixture : ::testing::Test {
    testsupport::TempFolder folder;
    std::filesystem::path prefs = folder / "prefs.json";
    std::filesystem::path record = folder / "analytics.jsonl";
    // Must stay below `folder` and `prefs`: members are initialised in declaration order, and the
    // path is needed here.
    std::unique_ptr<engine::Preferences> store = std::make_unique<engine::Preferences>(prefs);

    /// A fresh setting and record over the current store, as a new run builds them.
    std::pair<std::shared_ptr<AnalyticsFileSetting>, std::shared_ptr<JsonLinesAnalyticsPlatform>>
    Start() {
        // The raw pointer does not keep the store alive, so a setting from an earlier Start() must
        // not be used once `store` has been replaced.
        auto setting = std::make_shared<AnalyticsFileSetting>(store.get());
        auto platform = std::make_shared<JsonLinesAnalyticsPlatform>(
            record, JsonLinesAnalyticsPlatform::kMaxBytes, [] { return std::string("T"); },
            setting);
        return {setting, platform};
    }
};

TEST_F(AnalyticsSettingFixture, AMissingSettingIsStoredOnAndTheRecordIsWritten) {
    auto [setting, platform] = Start();
    EXPECT_TRUE(setting->Enabled());
    EXPECT_EQ(store->GetString("local:analytics_file"), "True");
    platform->TrackGameEvent("start");
    EXPECT_EQ(SettingFileLines(record).size(), 1u);
}

TEST_F(AnalyticsSettingFixture, EachSwitchAppliesToTheNextEvent) {
    auto [setting, platform] = Start();
    platform->TrackGameEvent("one");
    setting->SetEnabled(false);
    EXPECT_EQ(store->GetString("local:analytics_file"), "False");
    // Game and business events are both dropped while the setting is off, which leaves "one" and
    // "three" as the two lines.
    platform->TrackGameEvent("two", "n", 2);
    platform->TrackBusinessEvent("coins", 5, {}, "shop", "receipt", "id");
    setting->SetEnabled(true);
    platform->TrackGameEvent("three");
    std::vector<std::string> lines = SettingFileLines(record);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"one\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"three\""), std::string::npos);
}

TEST_F(AnalyticsSettingFixture, OffSurvivesARestartAndWritesNothing) {
    // The returned pair is a temporary that dies with this statement, so the test holds no setting
    // on the old store when that is replaced.
    Start().first->SetEnabled(false);
    store = std::make_unique<engine::Preferences>(prefs);
    auto [setting, platform] = Start();
    EXPECT_FALSE(setting->Enabled());
    platform->TrackGameEvent("after restart");
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(AnalyticsSettingFixture, AStoredValueThatIsNeitherTrueNorFalseIsRefusedAndKept) {
    // The constructor has to throw without touching the stored text, rather than fall back to the
    // default and overwrite it.
    store->SetString("local:analytics_file", "yes");
    EXPECT_THROW(AnalyticsFileSetting{store.get()}, corvane::sound::StoredValueError);
    EXPECT_EQ(store->GetString("local:analytics_file"), "yes");
}

TEST(AnalyticsSettingWithoutStore, LivesInMemory) {
    AnalyticsFileSetting setting(nullptr);
    EXPECT_TRUE(setting.Enabled());
    setting.SetEnabled(false);
    EXPECT_FALSE(setting.Enabled());
}

}  // namespace
