/*
 * Checks how the analytics facade spreads events over its platforms. A tag selects the platforms
 * that list it, an empty tag or an untagged call selects all of them, and the debug log hears
 * events whatever the tag. The fixture binds recording platforms in a container and the tests
 * compare what each one recorded. A throwing platform ends up as an error in the log, and a call
 * with no platform connected as a warning.
 */
#include "framework/corvane/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "framework/corvane/analytics/AnalyticsInstaller.h"
#include "tests/framework/analytics/RecordingPlatform.h"

namespace {

using analyticstest::RecordingPlatform;
using corvane::analytics::Analytics;
using corvane::analytics::IAnalytics;
using corvane::analytics::IAnalyticsPlatform;

/// A container with the facade bound over the main service, the attribution service and the
/// debug log, in that order.
struct AnalyticsFixture : ::testing::Test {
    // Builds the container and resolves the facade, so a test that needs extra bindings has to add
    // them before calling this.
    void Install(bool testLab = false) {
        // The flag lives outside the container and would carry over into later tests, which is why
        // the last line of this method resets it.
        corvane::analytics::SetRunsOnTestLab(testLab);
        for (const auto& platform : {main, attribution, debugLog})
            container.Bind<IAnalyticsPlatform>().FromInstance(
                std::static_pointer_cast<IAnalyticsPlatform>(platform));
        container.BindInterfacesTo<Analytics>().AsSingle();
        container.Build();
        // The test lab decision has to be made by the end of this call: the flag is cleared right
        // after it, while the tests send their events later.
        analytics = container.Resolve<IAnalytics>();
        corvane::analytics::SetRunsOnTestLab(false);
    }

    // Declared first, so it captures before the container exists and is destroyed after it.
    engine::ScopedLogCapture log;
    engine::Container container;
    std::shared_ptr<RecordingPlatform> main =
        std::make_shared<RecordingPlatform>(std::vector<std::string>{"nimbra", "nb"});
    std::shared_ptr<RecordingPlatform> attribution =
        std::make_shared<RecordingPlatform>(std::vector<std::string>{"trackway", "tw"});
    std::shared_ptr<RecordingPlatform> debugLog =
        std::make_shared<RecordingPlatform>(std::vector<std::string>{"DebugLog", "dl"});
    // Null until Install() has run.
    std::shared_ptr<IAnalytics> analytics;
};

TEST_F(AnalyticsFixture, TagsChooseThePlatformsAndTheDebugLogHearsEverything) {
    Install();
    // The flags say whether that platform should hear the tag. The debug log has no column because
    // its expectation is the same in each case.
    struct Case {
        std::string tag;
        bool main, attribution;
    };
    // "nimbra" and "nb" both belong to the main platform, so either one reaches it alone. "orvel"
    // belongs to no platform here, so just the debug log hears it.
    const Case cases[] = {
        {"nimbra", true, false}, {"nb", true, false},     {"trackway", false, true},
        {"", true, true},        {"orvel", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tag '" + c.tag + "'");
        // The platforms live through all the cases, so calls made for the previous tag would
        // otherwise be counted again.
        for (auto* p : {main.get(), attribution.get(), debugLog.get()})
            p->calls.clear();
        analytics->TrackGameEventWithTag(c.tag, "a");
        analytics->TrackGameEventWithTag(c.tag, "b", "level", 3);
        analytics->TrackGameEventWithTag(c.tag, "c", "placement", std::string("revive"));
        analytics->TrackGameEventWithTag(c.tag, "d", {{"level", 1}});
        analytics->TrackBusinessEventWithTag(c.tag, "USD", 1.99, {}, "shop", "r", "t");
        // The recording platforms keep names without parameters, so the four game events show as
        // their names and the purchase as "business:USD".
        const std::vector<std::string> all = {"a", "b", "c", "d", "business:USD"};
        EXPECT_EQ(main->calls, c.main ? all : std::vector<std::string>{});
        EXPECT_EQ(attribution->calls, c.attribution ? all : std::vector<std::string>{});
        EXPECT_EQ(debugLog->calls, all);
    }
}

TEST_F(AnalyticsFixture, UntaggedCallsReachEveryPlatform) {
    Install();
    analytics->TrackGameEvent("a");
    analytics->TrackGameEvent("b", "p", 1);
    analytics->TrackGameEvent("c", "p", std::string("x"));
    // An empty parameter list does not suppress the event.
    analytics->TrackGameEvent("d", corvane::analytics::EventParameters{});
    analytics->TrackBusinessEvent("EUR", 2.0, {}, "", "", "");
    for (auto* p : {main.get(), attribution.get(), debugLog.get()})
        EXPECT_EQ(p->calls, (std::vector<std::string>{"a", "b", "c", "d", "business:EUR"}));
}

TEST_F(AnalyticsFixture, AThrowingPlatformIsLoggedAndTheOthersAreStillServed) {
    // Carries the same tag as `main`, so the tagged event selects both. It is bound before
    // Install() adds the others, so its exception comes up while they are still waiting for their
    // turn.
    auto broken = std::make_shared<RecordingPlatform>(std::vector<std::string>{"nimbra"}, true);
    container.Bind<IAnalyticsPlatform>().FromInstance(
        std::static_pointer_cast<IAnalyticsPlatform>(broken));
    Install();
    EXPECT_NO_THROW(analytics->TrackGameEventWithTag("nimbra", "level_start"));
    EXPECT_NO_THROW(analytics->TrackBusinessEvent("USD", 1.0, {}, "", "", ""));
    EXPECT_EQ(main->calls, (std::vector<std::string>{"level_start", "business:USD"}));
    EXPECT_EQ(debugLog->calls, (std::vector<std::string>{"level_start", "business:USD"}));
    // The exception's own text has to reach the log, since it tells which event failed.
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "platform broke on level_start"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "platform broke on business:USD"));
}

TEST_F(AnalyticsFixture, ATestLabDeviceReportsNothing) {
    Install(/*testLab=*/true);
    analytics->TrackGameEvent("a");
    analytics->TrackGameEventWithTag("nimbra", "b");
    for (auto* p : {main.get(), attribution.get(), debugLog.get()})
        EXPECT_TRUE(p->calls.empty());
    // Two events must give two warnings and nothing else: the loop requires the same message of
    // each entry, and the comparison adds 1 for each one at warning level.
    size_t warnings = 0;
    for (const auto& entry : log.Sink().Entries()) {
        EXPECT_EQ(entry.message, "No analytics platforms connected");
        warnings += entry.level == engine::LogLevel::Warning;
    }
    EXPECT_EQ(warnings, 2u);
}

TEST(AnalyticsWithoutPlatforms, EachCallWarnsAndNothingThrows) {
    engine::ScopedLogCapture log;
    engine::Container container;
    // No platform is bound, and the facade must still resolve: an empty platform list is a valid
    // setup.
    container.BindInterfacesTo<Analytics>().AsSingle();
    container.Build();
    auto analytics = container.Resolve<IAnalytics>();
    EXPECT_NO_THROW(analytics->TrackGameEvent("a"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "No analytics platforms connected"));
}

TEST(SpendingInfoTest, ValidOnlyWithBothFieldsAndPrintsQuoted) {
    using corvane::analytics::SpendingInfo;
    struct Case {
        SpendingInfo info;
        bool valid;
        std::string text;
    };
    // One field alone does not make the info valid, and a missing field prints as an empty pair of
    // quotes instead of being left out.
    const Case cases[] = {
        {SpendingInfo::Empty(), false, "'':''"},
        {{"booster", ""}, false, "'booster':''"},
        {{"", "fire"}, false, "'':'fire'"},
        {{"booster", "fire"}, true, "'booster':'fire'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.IsValid(), c.valid) << c.text;
        EXPECT_EQ(c.info.ToString(), c.text);
    }
}

}  // namespace
