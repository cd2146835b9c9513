/*
 * Runs the analytics adapter installers as modules of a real container, over fake services, and
 * checks which become active, which service gets which event and what bad settings lead to.
 * AdapterAssets points the global resource root at a temporary folder for the JSON files;
 * AdapterModulesRun registers the installers, binds the fakes and starts the modules. The assets
 * have to be in place first, because verification and start read them from that root. Tests then
 * send events through IAnalytics and inspect the fakes, which they share with the container.
 */
#include "framework/corvane/analytics/adapters/AdapterInstallers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "TempFolder.h"

#include "AdapterServiceFakes.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/analytics/AnalyticsInstaller.h"
#include "framework/corvane/analytics/IAnalytics.h"
#include "framework/corvane/analytics/IAnalyticsPlatform.h"
#include "framework/corvane/analytics/adapters/SocialIdReceived.h"
#include "framework/corvane/core/AppContext.h"
#include "framework/corvane/core/ContextInstallersHolder.h"

namespace {

using namespace adapters_test;
using corvane::core::BuildType;
using corvane::core::PlatformType;

/// A settings folder of its own as the resource root while it lives.
struct AdapterAssets {
    AdapterAssets() {
        engine::Resources::SetRoot(folder.Path().string());
        // An ofstream does not create parent directories, so without this a write below Settings
        // would fail unnoticed.
        std::filesystem::create_directories(folder.Path() / "Settings");
    }
    // The body runs before the members are destroyed, so the global root already points back when
    // the folder object goes.
    ~AdapterAssets() { engine::Resources::SetRoot(previousRoot); }
    // The temporary stream closes at the end of its statement, so the text is written out before
    // the cache is cleared. Without the clearing, a later load could still return the earlier
    // asset.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(folder.Path() / path) << text;
        engine::Resources::ClearCache();
    }

    // Initialized before the constructor body calls SetRoot, so it holds the root that was in
    // force before this object.
    std::string previousRoot = engine::Resources::Root();
    testsupport::TempFolder folder;
};

/// The analytics modules installed over scripted services.
struct AdapterModulesRun {
    // Registering activates nothing yet: Start picks the modules by build and platform. The fakes
    // are bound here, before Start builds the container.
    AdapterModulesRun() {
        registry.RegisterAutoInstalled<corvane::analytics::AnalyticsInstaller>();
        registry.RegisterAutoInstalled<CloudAnalyticsInstaller>();
        registry.RegisterAutoInstalled<StatsAnalyticsInstaller>();
        registry.RegisterAutoInstalled<AttributionAnalyticsInstaller>();
        registry.RegisterAutoInstalled<SocialAnalyticsInstaller>();
        c.Bind<ICloudAnalyticsService>().FromInstance(cloud);
        c.Bind<IStatsService>().FromInstance(stats);
        c.Bind<IAttributionService>().FromInstance(attribution);
        c.Bind<ISocialService>().FromInstance(social);
    }

    /// Installs, builds and runs the module initializers; the active module names.
    std::vector<std::string> Start(BuildType build, PlatformType platform) {
        // Install gets the container before Build, and the holder of the initializers is resolved
        // only from the built container. Each initializer is then injected before its Prepare
        // runs.
        context.Install(c, registry, build, platform);
        c.Build();
        for (const auto& initializer :
             c.Resolve<corvane::core::ContextInstallersHolder>()->ModuleInitializers()) {
            initializer->InjectFrom(c);
            initializer->Prepare();
        }
        std::vector<std::string> names;
        for (auto* module : context.Modules())
            names.push_back(module->Name());
        return names;
    }

    corvane::core::ModuleRegistry registry;
    corvane::core::AppContext context;
    std::shared_ptr<RecordingCloud> cloud = std::make_shared<RecordingCloud>();
    std::shared_ptr<RecordingStats> stats = std::make_shared<RecordingStats>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
    std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();
    // Declared last, so it is destroyed first, while the registry, the context and the fakes still
    // exist.
    engine::Container c;
};

// Debug on Android and Release on iOS must behave alike. "debug off" is expected in the Debug
// build too, because the switch comes from the settings, and the file written here does not set
// IsDebugLog.
TEST(AdapterModules, OnMobileEachServiceStartsAndGetsTheEventsOfItsTags) {
    engine::ScopedLogCapture log;
    AdapterAssets assets;
    assets.Write("Settings/StatsSettings.json", R"({"ApiKey": "stats-key"})");
    assets.Write("AttributionSettings.json", R"({"DeveloperKey": "dev-key", "IosAppId": "42"})");
    assets.Write(std::string(ICloudAnalyticsService::kConfigurationFile) + ".json", "{}");
    struct Case {
        BuildType build;
        PlatformType platform;
    };
    for (const Case& run : {Case{BuildType::Debug, PlatformType::Android},
                            Case{BuildType::Release, PlatformType::IOS}}) {
        SCOPED_TRACE(static_cast<int>(run.platform));
        AdapterModulesRun app;
        std::vector<std::string> ids;
        EXPECT_EQ(app.Start(run.build, run.platform),
                  (std::vector<std::string>{
                      "Corvane.Analytics", "Corvane.Analytics.Cloud", "Corvane.Analytics.Stats",
                      "Corvane.Analytics.Attribution", "Corvane.Analytics.Social"}));
        auto idReceived = app.c.Resolve<engine::SignalBus>()->Subscribe<SocialIdReceived>(
            [&](const SocialIdReceived& s) { ids.push_back(s.userId); });

        // Started: the app-open event, the key of each keyed service, a pending social start.
        EXPECT_EQ(app.cloud->EventNames(),
                  std::vector<std::string>{ICloudAnalyticsService::kAppOpenEvent});
        EXPECT_EQ(app.stats->startKeys, std::vector<std::string>{"stats-key"});
        EXPECT_EQ(app.attribution->calls,
                  (std::vector<std::string>{"debug off", "init dev-key 42", "start"}));
        ASSERT_NE(app.attribution->callbacks, nullptr) << "the callbacks live on";
        // The id is set first because the completion handler reads it when the start finishes.
        // FinishStart also turns on the initialized flag, without which the social adapter would
        // drop "to_social" below.
        app.social->userId = "u-1";
        app.social->FinishStart(true);
        EXPECT_EQ(ids, std::vector<std::string>{"u-1"});
        EXPECT_EQ(app.social->activations, 1);

        auto analytics = app.c.Resolve<corvane::analytics::IAnalytics>();
        // Each tag selects one adapter: nb cloud, orvel stats, tw attribution, Lumen social. After
        // four events the cloud fake holds two names, its app-open event and "to_cloud", and the
        // others hold one event each.
        analytics->TrackGameEventWithTag("nb", "to_cloud");
        analytics->TrackGameEventWithTag("orvel", "level_finish");
        analytics->TrackGameEventWithTag("tw", "to_attribution");
        analytics->TrackGameEventWithTag("Lumen", "to_social");
        EXPECT_EQ(app.cloud->EventNames(),
                  (std::vector<std::string>{ICloudAnalyticsService::kAppOpenEvent, "to_cloud"}));
        ASSERT_EQ(app.stats->events.size(), 1u);
        EXPECT_EQ(app.stats->events[0].first, "level_finish");
        // StatsSettings.json sets only ApiKey, so the default flush list applies; level_finish is
        // on it, which makes one flush.
        EXPECT_EQ(app.stats->flushes, 1) << "the asset's default flush events";
        ASSERT_EQ(app.attribution->events.size(), 1u);
        EXPECT_EQ(app.attribution->events[0].first, "to_attribution");
        ASSERT_EQ(app.social->events.size(), 1u);
        EXPECT_EQ(app.social->events[0].first, "to_social");
    }
}

// The same installers are registered as on mobile, yet Editor leaves only the main module active.
// With no IAnalyticsPlatform bound the tracked event has no receiver, and the call must still
// succeed.
TEST(AdapterModules, OnTheDesktopNoneIsActiveAndNoServiceIsTouched) {
    engine::ScopedLogCapture log;
    AdapterAssets assets;
    for (BuildType build : {BuildType::Debug, BuildType::Release}) {
        AdapterModulesRun app;
        EXPECT_EQ(app.Start(build, PlatformType::Editor),
                  std::vector<std::string>{"Corvane.Analytics"});
        app.c.Resolve<corvane::analytics::IAnalytics>()->TrackGameEvent("level_start");
        EXPECT_TRUE(app.c.ResolveAll<corvane::analytics::IAnalyticsPlatform>().empty());
        EXPECT_TRUE(app.cloud->events.empty());
        EXPECT_TRUE(app.stats->startKeys.empty() && app.stats->events.empty());
        EXPECT_TRUE(app.attribution->calls.empty());
        EXPECT_FALSE(app.social->pendingStart);
    }
}

// Calls Verify on bare installers without a container, so the result depends on the files under
// the resource root. A missing file gives one error, a file with an empty key gives two (a general
// one and one naming the key), and a filled key gives none.
TEST(AdapterModules, KeyedServicesReportMissingAndEmptySettingsAsErrors) {
    engine::ScopedLogCapture log;
    AdapterAssets assets;
    struct Case {
        const char* what;
        std::optional<std::string> stats;
        std::optional<std::string> attribution;
        std::vector<std::string> statsErrors;
        std::vector<std::string> attributionErrors;
    };
    const std::string notProperly = ", the service will not work properly";
    const std::vector<Case> cases = {
        {"no assets",
         std::nullopt,
         std::nullopt,
         {"Orvel: the settings are missing" + notProperly},
         {"Trackway: the settings are missing" + notProperly}},
        {"empty keys",
         R"({"ApiKey": ""})",
         R"({"DeveloperKey": ""})",
         {"Orvel: the configuration parameters are missing" + notProperly,
          "Orvel: the API key is missing"},
         {"Trackway: the configuration parameters are missing" + notProperly,
          "Trackway: the developer key is missing"}},
        {"keys set", R"({"ApiKey": "k"})", R"({"DeveloperKey": "d"})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(assets.folder / "Settings/StatsSettings.json");
        std::filesystem::remove(assets.folder / "AttributionSettings.json");
        if (c.stats)
            assets.Write("Settings/StatsSettings.json", *c.stats);
        if (c.attribution)
            assets.Write("AttributionSettings.json", *c.attribution);
        // Removing a file does not clear the cache as Write does. In the first case nothing is
        // written, so this is the only clearing before Verify.
        engine::Resources::ClearCache();
        auto statsResult = StatsAnalyticsInstaller().Verify();
        auto attributionResult = AttributionAnalyticsInstaller().Verify();
        EXPECT_EQ(statsResult.Errors, c.statsErrors);
        EXPECT_EQ(statsResult.Verified, c.statsErrors.empty());
        EXPECT_EQ(attributionResult.Errors, c.attributionErrors);
        EXPECT_EQ(attributionResult.Verified, c.attributionErrors.empty());
    }
}

TEST(AdapterModules, AnUnreadableSettingsAssetIsAnErrorAndTheServiceStartsWithoutAKey) {
    engine::ScopedLogCapture log;
    AdapterAssets assets;
    assets.Write("Settings/StatsSettings.json", "{ not json");
    assets.Write("AttributionSettings.json", "[1, 2");
    auto statsResult = StatsAnalyticsInstaller().Verify();
    auto attributionResult = AttributionAnalyticsInstaller().Verify();
    ASSERT_EQ(statsResult.Errors.size(), 1u);
    EXPECT_NE(statsResult.Errors[0].find("Orvel: the settings cannot be read"), std::string::npos);
    ASSERT_EQ(attributionResult.Errors.size(), 1u);
    EXPECT_NE(attributionResult.Errors[0].find("Trackway: the settings cannot be read"),
              std::string::npos);

    AdapterModulesRun app;
    app.Start(BuildType::Release, PlatformType::Android);
    // The two services differ here: stats is started once with an empty key, while attribution
    // gets no start-up call and an error is logged.
    EXPECT_EQ(app.stats->startKeys, std::vector<std::string>{""});
    EXPECT_TRUE(app.attribution->calls.empty()) << "not started";
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "Trackway failed to start"));
    // The outside services are still bound and called.
    app.c.Resolve<corvane::analytics::IAnalytics>()->TrackGameEvent("level_start");
    EXPECT_EQ(app.stats->events.size(), 1u);
    EXPECT_EQ(app.attribution->events.size(), 1u);
}

TEST(AdapterModules, CloudAndSocialOnlyWarnAboutTheirMissingConfiguration) {
    engine::ScopedLogCapture log;
    AdapterAssets assets;
    // A missing configuration file only logs a warning and leaves Verified true, unlike missing
    // settings of the keyed services.
    EXPECT_TRUE(CloudAnalyticsInstaller().Verify().Verified);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "Nimbra: the configuration file"));
    AdapterModulesRun app;
    // Has to be set before Start, which checks the app id and, finding it invalid, never calls
    // Initialize, so pendingStart stays empty.
    app.social->validAppId = false;
    app.Start(BuildType::Release, PlatformType::Android);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "Lumen: the app id is missing"));
    EXPECT_FALSE(app.social->pendingStart) << "not started";
}

}  // namespace
