/*
 * Feeds JSON conversion data to AttributionCallbacks and checks the events and user properties it
 * sends to the cloud service, as well as its log and debug output. The constructor takes the
 * attribution service for debug text, the cloud service for the digest, and a flag that allows the
 * data to be logged. Parsing comes before sending, so rejected input leaves the cloud fake empty.
 * Some tests create a callbacks object for a single call and read the fixture's fakes afterwards.
 */
#include "framework/corvane/analytics/adapters/AttributionCallbacks.h"

#include <gtest/gtest.h>

#include "AdapterServiceFakes.h"
#include "engine/log/Log.h"
#include "framework/corvane/analytics/adapters/AttributionData.h"

namespace {

using namespace adapters_test;
using engine::LogLevel;

// The costs use both accepted forms, text for cost_cents_USD and a number for orig_cost. The user
// id is a marker that the log test searches for.
const char* const kFirstLaunch = R"({
    "is_first_launch": true, "campaign": "0|US|video|Shooter", "campaign_id": "c7",
    "media_source": "netA", "trk_status": "Non-organic", "cost_cents_USD": "12.5",
    "orig_cost": 0.25, "adgroup_id": "g1", "adset": "s", "adset_id": "s1", "trk_cpi": "0.3",
    "trk_channel": "ch", "click_id": "click-1", "customer_user_id": "user-secret-42",
    "click_time": "2026-12-24 09:50:00.123", "ts": 1766569800})";

struct CallbacksFixture : ::testing::Test {
    RecordingAttribution attribution;
    RecordingCloud cloud;
    engine::ScopedLogCapture log;
};

TEST_F(CallbacksFixture, FirstLaunchSendsTheWholeDigest) {
    AttributionCallbacks callbacks(attribution, cloud, true);
    callbacks.OnConversionDataSuccess(kFirstLaunch);

    ASSERT_EQ(cloud.EventNames(),
              (std::vector<std::string>{"trk_first_open",
                                        ICloudAnalyticsService::kCampaignDetailsEvent}));
    // The cost given as the text "12.5" is sent as a number. Comparing whole vectors also fixes
    // the parameter order, which a later test relies on when it indexes them.
    EXPECT_EQ(cloud.events[0].parameters,
              (std::vector<CloudParameter>{{"campaign", std::string("0|US|video|Shooter")},
                                           {"source", std::string("netA")},
                                           {"status", std::string("Non-organic")},
                                           {"cost_cents_usd", 12.5},
                                           {"orig_cost", 0.25}}));
    std::vector<std::string> names;
    for (const auto& p : cloud.properties)
        names.push_back(p.first);
    EXPECT_EQ(names, (std::vector<std::string>{"trk_campaign", "trk_campaign_id", "trk_cost_cents",
                                               "trk_orig_cost", "trk_media_source", "trk_status",
                                               "trk_adgroup_id", "trk_adset", "trk_adset_id",
                                               "trk_cpi", "trk_channel", "trk_category"}));
    EXPECT_EQ(cloud.Property("trk_cost_cents"), "12.5");
    // Taken from the last of the campaign's four parts, "Shooter", and put in lower case.
    EXPECT_EQ(cloud.Property("trk_category"), "shooter");
    ASSERT_EQ(attribution.debug.size(), 1u);
    EXPECT_EQ(attribution.debug[0].first, "didReceiveConversionData");
}

TEST_F(CallbacksFixture, LaterLaunchAndMissingValues) {
    struct Case {
        const char* json;
        std::vector<std::string> events;
        size_t properties;
    };
    // A campaign without a first launch gives only the campaign event, and a first launch without
    // a campaign only the open event. The text "false" is accepted as a boolean. Eleven properties
    // go out even when the JSON holds just the launch flag.
    const Case cases[] = {
        {R"({"is_first_launch": false, "campaign": "[a][b][c][d]"})", {"campaign_details"}, 11},
        {R"({"is_first_launch": true})", {"trk_first_open"}, 11},
        {R"({"is_first_launch": "false"})", {}, 11},
    };
    for (const auto& c : cases) {
        cloud = {};
        AttributionCallbacks(attribution, cloud, false).OnConversionDataSuccess(c.json);
        EXPECT_EQ(cloud.EventNames(), c.events) << c.json;
        EXPECT_EQ(cloud.properties.size(), c.properties) << c.json;
        EXPECT_EQ(cloud.Property("trk_cost_cents"), "") << c.json;
        EXPECT_EQ(cloud.Property("trk_orig_cost"), "") << c.json;
    }
    // Another first launch is needed because the last case sent no event. Missing costs are 0.0 in
    // the event parameters, while the properties checked above carry empty text.
    AttributionCallbacks(attribution, cloud, false)
        .OnConversionDataSuccess(R"({"is_first_launch": true})");
    EXPECT_EQ(cloud.events.back().parameters[3], (CloudParameter{"cost_cents_usd", 0.0}));
    EXPECT_EQ(cloud.events.back().parameters[4], (CloudParameter{"orig_cost", 0.0}));
}

TEST_F(CallbacksFixture, DataIsLoggedOnlyInDevelopmentBuildsAndNeverItsUserId) {
    // With the flag off, neither the log nor the service's debug output may receive the data,
    // whichever of the two callbacks gets it.
    AttributionCallbacks(attribution, cloud, false).OnConversionDataSuccess(kFirstLaunch);
    AttributionCallbacks(attribution, cloud, false).OnAppOpenAttribution(kFirstLaunch);
    EXPECT_TRUE(log.Sink().Entries().empty());
    EXPECT_TRUE(attribution.debug.empty());

    AttributionCallbacks(attribution, cloud, true).OnConversionDataSuccess(kFirstLaunch);
    ASSERT_EQ(log.Sink().Entries().size(), 1u);
    const std::string line = log.Sink().Entries()[0].message;
    // The fraction .123 of the click time is cut off, the absent install time leaves its label
    // empty, and the boolean prints as "True".
    EXPECT_NE(line.find("ClickTime: 2026-12-24 09:50:00, InstallTime: , TrkStatus: Non-organic, "
                        "ClickId: click-1, CostCentsUsd: 12.5, IsFirstLaunch: True"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("Timestamp: 1766569800, TrkClickLookback: , OrigCost: 0.25"),
              std::string::npos);
    EXPECT_EQ(line.find("user-secret-42"), std::string::npos);
}

TEST_F(CallbacksFixture, BadDataIsReportedAndSendsNothing) {
    // The texts fail for different reasons, among them a fractional timestamp, a numeric launch
    // flag, a date that does not exist (30 February) and an object where text is expected.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"cost_cents_USD": "twelve"})",
        R"({"ts": 1.5})",
        R"({"is_first_launch": 1})",
        R"({"click_time": "yesterday"})",
        R"({"click_time": "2026-02-30 10:00:00"})",
        R"({"campaign": {"name": "x"}})",
    };
    for (const char* json : bad) {
        // Cleared so that each case has to log its own error and cannot pass on an earlier one.
        log.Sink().Clear();
        AttributionCallbacks(attribution, cloud, true).OnConversionDataSuccess(json);
        EXPECT_TRUE(cloud.events.empty() && cloud.properties.empty()) << json;
        EXPECT_TRUE(log.Sink().Contains(LogLevel::Error, "Attribution")) << json;
    }
}

TEST_F(CallbacksFixture, OtherCallbacksOnlyReachTheServiceDebugOutput) {
    AttributionCallbacks callbacks(attribution, cloud, true);
    // These callbacks hand their argument on unchanged under a fixed label. "d" is not JSON, so
    // OnAppOpenAttribution must not depend on parsing it.
    callbacks.OnConversionDataFail("e1");
    callbacks.OnAppOpenAttribution("d");
    callbacks.OnAppOpenAttributionFailure("e2");
    EXPECT_EQ(attribution.debug, (std::vector<std::pair<std::string, std::string>>{
                                     {"didReceiveConversionDataWithError", "e1"},
                                     {"onAppOpenAttribution", "d"},
                                     {"onAppOpenAttributionFailure", "e2"}}));
    EXPECT_TRUE(cloud.events.empty() && cloud.properties.empty());
}

TEST(AttributionDataText, AbsentValuesPrintEmpty) {
    // A JSON null counts as absent, not as bad input. Absent values leave their label empty,
    // except IsFirstLaunch, which reads False.
    EXPECT_EQ(AttributionData::Parse(R"({"campaign": null})").ToString(),
              "ClickTime: , InstallTime: , TrkStatus: , ClickId: , CostCentsUsd: , "
              "IsFirstLaunch: False, TrkR: , Campaign: , MediaSource: , Timestamp: , "
              "TrkClickLookback: , OrigCost: ");
}

}  // namespace
