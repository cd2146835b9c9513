/*
 * Checks the functions that start the services, those that report bad settings and the loading of
 * settings files, calling each directly without a container. Start functions get a fake service
 * and are judged by the calls it recorded. Check functions return errors or only write warnings,
 * which a log capture collects.
 */
#include "framework/corvane/analytics/adapters/AdapterStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "TempFolder.h"

#include "AdapterServiceFakes.h"
#include "engine/log/Log.h"
#include "framework/corvane/analytics/adapters/AdapterSettings.h"
#include "framework/corvane/analytics/adapters/AttributionCallbacks.h"

namespace {

using namespace adapters_test;
using engine::LogLevel;

// Only Start fails: the debug switch and Initialize still go through the recording base, so the
// callbacks are registered before the exception comes.
struct ThrowingAttribution : RecordingAttribution {
    void Start() override { throw std::runtime_error("no network"); }
};

TEST(AdapterStart, AttributionStartsOnlyWithAKey) {
    engine::ScopedLogCapture log;
    RecordingCloud cloud;
    struct Case {
        std::optional<AttributionSettings> settings;
        std::vector<std::string> calls;
    };
    // Absent settings and an empty key must both leave the service untouched, down to the debug
    // switch. With "dev-key" the order is debug, init, start.
    const Case cases[] = {
        {std::nullopt, {}},
        {AttributionSettings{true, "", "id1"}, {}},
        {AttributionSettings{true, "dev-key", "id1"}, {"debug on", "init dev-key id1", "start"}},
    };
    for (const auto& c : cases) {
        RecordingAttribution service;
        auto callbacks =
            StartAttribution(c.settings ? &*c.settings : nullptr, service, cloud, false);
        EXPECT_EQ(service.calls, c.calls);
        EXPECT_EQ(callbacks != nullptr, !c.calls.empty());
        // The service must have received the very object that is returned. It keeps a plain
        // pointer, so the caller has to hold the result; when nothing was started both are null.
        EXPECT_EQ(service.callbacks, callbacks.get());
    }
}

TEST(AdapterStart, AFailingServiceIsLoggedAndStartUpGoesOn) {
    engine::ScopedLogCapture log;
    RecordingCloud cloud;
    ThrowingAttribution service;
    AttributionSettings settings{false, "k", ""};
    // The exception must not leave StartAttribution. It becomes a log entry ending in the
    // exception's text, "no network", and the callbacks are returned all the same, since the
    // service already points at them.
    auto callbacks = StartAttribution(&settings, service, cloud, false);
    EXPECT_NE(callbacks, nullptr);
    EXPECT_TRUE(log.Sink().Contains(LogLevel::Error, "Trackway failed to start: no network"));

    StartCloudAnalytics(cloud);
    EXPECT_EQ(cloud.EventNames(),
              (std::vector<std::string>{ICloudAnalyticsService::kAppOpenEvent}));
}

TEST(AdapterStart, SocialReportsTheUserIdWithoutLoggingIt) {
    engine::ScopedLogCapture log;
    std::vector<std::string> ids;
    // The list is shared by the four services below, so it grows from one check to the next: ready
    // adds u-1, fresh adds u-2, and the invalid and failed ones add nothing.
    auto record = [&](const std::string& id) { ids.push_back(id); };

    ScriptedSocial invalid;
    invalid.validAppId = false;
    StartSocial(invalid, record);
    EXPECT_FALSE(invalid.pendingStart);

    ScriptedSocial ready;
    ready.initialized = true;
    ready.userId = "u-1";
    StartSocial(ready, record);
    EXPECT_FALSE(ready.pendingStart);
    EXPECT_EQ(ids, (std::vector<std::string>{"u-1"}));

    ScriptedSocial fresh;
    StartSocial(fresh, record);
    ASSERT_TRUE(fresh.pendingStart);
    // Set only after StartSocial, which shows that the id is read on completion and not when the
    // start is requested.
    fresh.userId = "u-2";
    fresh.FinishStart(true);
    EXPECT_EQ(fresh.activations, 1);
    EXPECT_EQ(ids, (std::vector<std::string>{"u-1", "u-2"}));

    ScriptedSocial failed;
    StartSocial(failed, record);
    failed.FinishStart(false);
    EXPECT_EQ(failed.activations, 0);
    EXPECT_EQ(ids.size(), 2u);
    for (const auto& entry : log.Sink().Entries())
        EXPECT_EQ(entry.message.find("u-"), std::string::npos);
}

TEST(AdapterChecks, KeyedSettingsReportWhatIsMissing) {
    StatsSettings noKey, withKey{"api"};
    // withDevKey has an empty app id, which is not reported: the check asks only for the developer
    // key.
    AttributionSettings noDevKey, withDevKey{false, "dev", ""};
    EXPECT_EQ(StatsModuleErrors(nullptr),
              (std::vector<std::string>{
                  "Orvel: the settings are missing, the service will not work properly"}));
    EXPECT_EQ(
        StatsModuleErrors(&noKey),
        (std::vector<std::string>{
            "Orvel: the configuration parameters are missing, the service will not work properly",
            "Orvel: the API key is missing"}));
    EXPECT_TRUE(StatsModuleErrors(&withKey).empty());
    EXPECT_EQ(AttributionModuleErrors(nullptr).size(), 1u);
    EXPECT_EQ(AttributionModuleErrors(&noDevKey),
              (std::vector<std::string>{"Trackway: the configuration parameters are missing, the "
                                        "service will not work properly",
                                        "Trackway: the developer key is missing"}));
    EXPECT_TRUE(AttributionModuleErrors(&withDevKey).empty());
}

TEST(AdapterChecks, CloudAndSocialOnlyWarn) {
    engine::ScopedLogCapture log;
    ScriptedSocial social;
    // The good cases run first, while the log can still be asserted empty. The same calls with bad
    // input must then again return no errors and leave warnings instead.
    EXPECT_TRUE(CloudModuleErrors(true).empty());
    EXPECT_TRUE(SocialModuleErrors(social).empty());
    EXPECT_TRUE(log.Sink().Entries().empty());
    social.validAppId = false;
    EXPECT_TRUE(CloudModuleErrors(false).empty());
    EXPECT_TRUE(SocialModuleErrors(social).empty());
    EXPECT_TRUE(log.Sink().Contains(LogLevel::Warning, "Nimbra: the configuration file"));
    EXPECT_TRUE(log.Sink().Contains(
        LogLevel::Warning, "Lumen: the app id is missing, the service will not work properly"));
}

TEST(AdapterSettingsAssets, AssetsLoadFromTheirPathsAndMissingOnesReadAsNull) {
    testsupport::TempFolder root;
    std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(root.Path().string());
    // Both loads run before the files exist, and the cache is not cleared afterwards, so the later
    // loads succeed only if a miss is not remembered.
    EXPECT_EQ(LoadAdapterSettings<StatsSettings>(), nullptr);
    EXPECT_EQ(LoadAdapterSettings<AttributionSettings>(), nullptr);
    std::filesystem::create_directories(root.Path() / "Settings");
    std::ofstream(root.Path() / "Settings/StatsSettings.json") << R"({"ApiKey": "k"})";
    std::ofstream(root.Path() / "AttributionSettings.json")
        << R"({"IsDebugLog": true, "DeveloperKey": "d", "IosAppId": "1"})";
    auto stats = LoadAdapterSettings<StatsSettings>();
    auto attribution = LoadAdapterSettings<AttributionSettings>();
    // Restored before the ASSERT, because a failed ASSERT returns from the test at once and would
    // leave later tests on this folder.
    engine::Resources::SetRoot(previous);
    ASSERT_TRUE(stats && attribution);
    EXPECT_EQ(stats->ApiKey, "k");
    // The file names no flush events, so the three default ones remain.
    EXPECT_EQ(stats->FlushEvents.size(), 3u);
    EXPECT_TRUE(attribution->IsDebugLog && attribution->Validate());
    EXPECT_EQ(attribution->IosAppId, "1");
}

}  // namespace
