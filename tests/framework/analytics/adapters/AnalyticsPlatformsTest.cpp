/*
 * Sends events and purchases through the real Analytics facade into the four adapters and checks
 * what each fake service receives. A tag picks the adapter, which then converts the values into
 * the form its service takes. The adapters work on the fixture's own fakes, so a test can reset
 * these in place between cases. A few tests call a platform or DecimalText directly.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <memory>

#include "AdapterServiceFakes.h"
#include "engine/log/Log.h"
#include "framework/corvane/analytics/Analytics.h"
#include "framework/corvane/analytics/adapters/AttributionPlatform.h"
#include "framework/corvane/analytics/adapters/CloudAnalyticsPlatform.h"
#include "framework/corvane/analytics/adapters/InvariantText.h"
#include "framework/corvane/analytics/adapters/SocialPlatform.h"
#include "framework/corvane/analytics/adapters/StatsPlatform.h"

namespace {

using namespace adapters_test;
using corvane::analytics::Analytics;
using corvane::analytics::SpendingInfo;

/// The four adapters behind the real facade, each over a recording service.
struct PlatformsFixture : ::testing::Test {
    RecordingCloud cloud;
    RecordingStats stats;
    RecordingAttribution attribution;
    ScriptedSocial social;
    engine::ScopedLogCapture log;
    // Declared after the fakes and the log, so the facade is destroyed before the services its
    // adapters use.
    Analytics analytics;

    PlatformsFixture() {
        // The social adapter drops calls until its service reports that it has started, so without
        // this its lists would stay empty.
        social.initialized = true;
        analytics.Inject({std::make_shared<CloudAnalyticsPlatform>(cloud),
                          std::make_shared<StatsPlatform>(stats, StatsSettings{}),
                          std::make_shared<AttributionPlatform>(attribution),
                          std::make_shared<SocialPlatform>(social)});
        analytics.Initialize();
    }
    std::vector<size_t> Received() const {
        return {cloud.events.size(), stats.events.size(), attribution.events.size(),
                social.events.size()};
    }
};

TEST_F(PlatformsFixture, EventsReachTheAdaptersTheirTagsSelect) {
    struct Case {
        const char* tag;
        std::vector<size_t> received;
    };
    // Counts are in the order cloud, stats, attribution, social. An empty tag reaches all four,
    // and matching is case-sensitive: "Lumen" selects the social adapter, "lumen" selects none.
    const Case cases[] = {{"", {1, 1, 1, 1}},         {"nimbra", {1, 0, 0, 0}},
                          {"nb", {1, 0, 0, 0}},       {"orvel", {0, 1, 0, 0}},
                          {"trackway", {0, 0, 1, 0}}, {"Lumen", {0, 0, 0, 1}},
                          {"lumen", {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        // Assigning in place keeps the objects the adapters refer to. For social only the events
        // are cleared, since a full reset would turn initialized off and its events would be
        // dropped.
        cloud = {}, stats = {}, attribution = {}, social.events.clear();
        analytics.TrackGameEventWithTag(c.tag, "level_start", "level", 3);
        EXPECT_EQ(Received(), c.received) << c.tag;
    }
}

TEST_F(PlatformsFixture, TotalSecondsSkipsOnlyTheAttributionService) {
    // The calls pass no parameter, an int, a string and a dictionary, so attribution has to skip
    // the name in each form while the others count four.
    analytics.TrackGameEvent("TotalSeconds");
    analytics.TrackGameEvent("TotalSeconds", "s", 5);
    analytics.TrackGameEvent("TotalSeconds", "s", std::string("5"));
    analytics.TrackGameEvent("TotalSeconds", {{"s", 5}});
    EXPECT_EQ(Received(), (std::vector<size_t>{4, 4, 0, 4}));
}

TEST_F(PlatformsFixture, DictionaryValuesBecomeServiceParameters) {
    // Cloud keeps numbers typed, widening 7 to int64_t and 2.5f to double, but takes the bool as
    // the text "True". Attribution gets text throughout, so 7 becomes "7".
    analytics.TrackGameEvent("shot",
                             {{"count", 7}, {"speed", 2.5f}, {"hit", true}, {"arm", "bow"}});
    ASSERT_EQ(cloud.events.size(), 1u);
    EXPECT_EQ(cloud.events[0].parameters,
              (std::vector<CloudParameter>{{"count", int64_t{7}},
                                           {"speed", 2.5},
                                           {"hit", std::string("True")},
                                           {"arm", std::string("bow")}}));
    EXPECT_EQ(attribution.events[0].second,
              (RecordingAttribution::Values{
                  {"count", "7"}, {"speed", "2.5"}, {"hit", "True"}, {"arm", "bow"}}));
    EXPECT_EQ(stats.events[0].second.size(), 4u);
    EXPECT_EQ(social.events[0].second.size(), 4u);

    analytics.TrackGameEvent("level_won", "level", 2147483647);
    EXPECT_EQ(cloud.events[1].parameters,
              (std::vector<CloudParameter>{{"level", int64_t{2147483647}}}));
}

TEST_F(PlatformsFixture, FlushEventsUploadTheStatsBufferAtOnce) {
    struct Case {
        const char* event;
        int flushes;
    };
    // The first three names are on the default flush list. "Level_finish" misses it by its capital
    // letter, so the comparison is case-sensitive.
    for (const Case& c : {Case{"level_finish", 1}, Case{"level_start", 1}, Case{"tutorial", 1},
                          Case{"video_ads_watch", 0}, Case{"Level_finish", 0}}) {
        stats = {};
        analytics.TrackGameEventWithTag("orvel", c.event, "level", 1);
        EXPECT_EQ(stats.flushes, c.flushes) << c.event;
    }
    RecordingStats own;
    // A list in the settings replaces the default instead of extending it: video_ads_watch now
    // flushes and level_finish does not, hence one flush from two events.
    StatsPlatform changed(own, StatsSettings{"key", {"video_ads_watch"}});
    changed.TrackGameEvent("video_ads_watch");
    changed.TrackGameEvent("level_finish");
    EXPECT_EQ(own.flushes, 1);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Info, "Orvel report event video_ads_watch"));
}

TEST_F(PlatformsFixture, PurchasesReachEachServiceInItsForm) {
    // Has to come before setlocale, because installing a named C++ global locale also sets the C
    // locale and would undo the choice made below.
    std::locale previous = std::locale::global(std::locale::classic());
    // The first names use a decimal comma, with which printf-style formatting would give "1234,5".
    // "C" is accepted everywhere, so the loop finds a locale even where the others are not
    // installed.
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C"};
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name))
            break;
    analytics.TrackBusinessEvent("EUR", 1234.5, SpendingInfo{"booster", "fire"}, "shop", "r",
                                 "t-9");
    // Restored before the assertions, so that a failed ASSERT cannot leave the changed locale to
    // later tests.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);

    EXPECT_TRUE(cloud.events.empty());
    EXPECT_EQ(stats.revenue, (std::vector<std::pair<std::string, std::string>>{{"1234.5", "EUR"}}));
    EXPECT_EQ(attribution.calls, (std::vector<std::string>{"currency EUR"}));
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].first, "trk_purchase");
    // The spending info is split here into content type "booster" and content id "fire"; the
    // social service gets the same pair as one parameter, "booster" with the value "fire".
    EXPECT_EQ(attribution.events[0].second,
              (RecordingAttribution::Values{{"trk_currency", "EUR"},
                                            {"trk_revenue", "1234.5"},
                                            {"trk_quantity", "1"},
                                            {"trk_content_type", "booster"},
                                            {"trk_content_id", "fire"},
                                            {"trk_receipt_id", "t-9"}}));
    ASSERT_EQ(social.purchases.size(), 1u);
    EXPECT_EQ(social.purchases[0].amount, 1234.5f);
    EXPECT_EQ(social.purchases[0].parameters,
              (EventParameters{{"booster", std::string("fire")},
                               {"lum_transaction_id", std::string("t-9")}}));
}

TEST(InvariantText, AmountsArePlainDecimals) {
    struct Case {
        double amount;
        const char* text;
    };
    // Small amounts must not switch to an exponent, so 1e-7 prints as "0.0000001", and whole ones
    // carry no decimal point. NaN and infinity have no decimal form and throw.
    for (const Case& c : {Case{4.99, "4.99"}, Case{1000, "1000"}, Case{1e-7, "0.0000001"},
                          Case{-0.5, "-0.5"}, Case{12345678.25, "12345678.25"}})
        EXPECT_EQ(DecimalText(c.amount), c.text);
    EXPECT_THROW(DecimalText(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(DecimalText(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST_F(PlatformsFixture, ABadAmountLosesOnlyThatServicesPurchase) {
    // Stats and attribution need the amount as text, which fails for infinity, and attribution
    // must not even set the currency. Social takes a float, so its purchase still arrives.
    analytics.TrackBusinessEvent("EUR", std::numeric_limits<double>::infinity(), {}, "", "", "t");
    EXPECT_TRUE(stats.revenue.empty());
    EXPECT_TRUE(attribution.calls.empty());
    EXPECT_EQ(social.purchases.size(), 1u);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "finite"));
}

TEST(SocialPlatformStart, CallsBeforeTheServiceHasStartedAreDropped) {
    ScriptedSocial social;
    SocialPlatform platform(social);
    // Early calls are dropped and not queued: once the flag is on, only "late" is recorded.
    // Flipping the flag is enough, so the adapter asks the service again on later calls.
    platform.TrackGameEvent("early");
    platform.TrackBusinessEvent("USD", 1, {}, "", "", "t");
    social.initialized = true;
    platform.TrackGameEvent("late", "n", 1);
    ASSERT_EQ(social.events.size(), 1u);
    EXPECT_EQ(social.events[0].first, "late");
    EXPECT_TRUE(social.purchases.empty());
}

}  // namespace
