/*
 * Checks the routers that pass events to the analytics facade according to a mode, and the builder
 * for event parameters. None drops an event, All sends it once without a tag, and Specific sends
 * it once for each listed tag, so a platform that hears every tag receives it repeatedly.
 * Recording platforms behind a real facade show the outcome. The builder must keep insertion order
 * and value types and refuse a repeated name.
 */
#include "framework/corvane/analytics/TaggedEventsRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/log/Log.h"
#include "framework/corvane/analytics/Analytics.h"
#include "framework/corvane/analytics/Parameters.h"
#include "tests/framework/analytics/RecordingPlatform.h"

namespace {

using analyticstest::RecordingPlatform;
using corvane::analytics::AnalyticsTagsRouterMode;
using corvane::analytics::EventParameters;
using corvane::analytics::Parameters;

// A router with a fixed mode and tag list. Its subscriptions do nothing, so events come only from
// the test's own calls, and the using declaration makes the inherited tracking calls public here.
class ModeTestRouter : public corvane::analytics::SpecificTagsEventsRouter {
public:
    ModeTestRouter(std::shared_ptr<corvane::analytics::IAnalytics> analytics,
                   AnalyticsTagsRouterMode mode, std::vector<std::string> tags)
        : mode_(mode), tags_(std::move(tags)) {
        // No container is involved in these tests, so the facade is handed to the base class
        // directly.
        SetAnalytics(std::move(analytics));
    }
    AnalyticsTagsRouterMode RouterMode() const override { return mode_; }
    std::vector<std::string> SpecifiedTags() const override { return tags_; }
    using SpecificTagsEventsRouter::TrackGameEvent;

protected:
    void Subscribe() override {}
    void Unsubscribe() override {}

private:
    AnalyticsTagsRouterMode mode_;
    std::vector<std::string> tags_;
};

TEST(SpecificTagsEventsRouterTest, ModeAndTagsDecideWhichPlatformsHearAnEvent) {
    struct Case {
        AnalyticsTagsRouterMode mode;
        std::vector<std::string> tags;
        // Expected number of recorded calls for the two events sent in each case.
        size_t main, second, other, debugLog;
        bool warns;
    };
    // With "nimbra" and "orvel" in Specific mode each of the two events goes out twice. A platform
    // with one of the tags hears its own pass, 2 calls, while the debug log hears both passes, 2 x
    // 2 = 4. The "trackway" platform gets 0 there but 2 under All, where the tag list is ignored.
    // Specific without tags sends nothing and warns; None sends nothing and stays quiet.
    const Case cases[] = {
        {AnalyticsTagsRouterMode::None, {"nimbra", "orvel"}, 0, 0, 0, 0, false},
        {AnalyticsTagsRouterMode::All, {"nimbra"}, 2, 2, 2, 2, false},
        {AnalyticsTagsRouterMode::Specific, {"nimbra", "orvel"}, 2, 2, 0, 4, false},
        {AnalyticsTagsRouterMode::Specific, {"orvel"}, 0, 2, 0, 2, false},
        {AnalyticsTagsRouterMode::Specific, {}, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " with " + std::to_string(c.tags.size()) +
                     " tags");
        // Log, platforms and facade are new for each case, so counts and warnings do not add up
        // across the table.
        engine::ScopedLogCapture log;
        auto main = std::make_shared<RecordingPlatform>(std::vector<std::string>{"nimbra", "nb"});
        auto second = std::make_shared<RecordingPlatform>(std::vector<std::string>{"orvel", "ov"});
        auto other = std::make_shared<RecordingPlatform>(std::vector<std::string>{"trackway"});
        auto debugLog = std::make_shared<RecordingPlatform>(std::vector<std::string>{"DebugLog"});
        auto analytics = std::make_shared<corvane::analytics::Analytics>();
        analytics->Inject({main, second, other, debugLog});
        ModeTestRouter router(analytics, c.mode, c.tags);

        // Both overloads, without and with parameters, have to follow the same routing.
        router.TrackGameEvent("plain");
        router.TrackGameEvent("with_parameters", EventParameters{{"level", 3}});

        EXPECT_EQ(main->calls.size(), c.main);
        EXPECT_EQ(second->calls.size(), c.second);
        EXPECT_EQ(other->calls.size(), c.other);
        EXPECT_EQ(debugLog->calls.size(), c.debugLog);
        EXPECT_EQ(log.Sink().Contains(engine::LogLevel::Warning,
                                      "Router mode set to Specific, but any tags were specified!"),
                  c.warns);
    }
}

TEST(SpecificTagsEventsRouterTest, SpecificModeSendsOncePerTagInListOrder) {
    auto debugLog = std::make_shared<RecordingPlatform>(std::vector<std::string>{"DebugLog"});
    auto main = std::make_shared<RecordingPlatform>(std::vector<std::string>{"nimbra"});
    auto analytics = std::make_shared<corvane::analytics::Analytics>();
    analytics->Inject({main, debugLog});
    ModeTestRouter router(analytics, AnalyticsTagsRouterMode::Specific, {"nimbra", "orvel"});
    router.TrackGameEvent("a");
    router.TrackGameEvent("b");
    // The tags are walked for each event: "a" goes out for both tags before "b" starts. No
    // platform here lists "orvel", so that pass reaches the debug log alone and `main` hears each
    // event once.
    EXPECT_EQ(debugLog->calls, (std::vector<std::string>{"a", "a", "b", "b"}));
    EXPECT_EQ(main->calls, (std::vector<std::string>{"a", "b"}));
}

TEST(ParametersTest, KeepsInsertionOrderAndRefusesARepeatedName) {
    Parameters parameters;
    // The names are not in alphabetical order, so a container that sorts them would fail the
    // comparison below.
    parameters.Add("zeta", 1).Add("alpha", "text").Add("mid", true).Add("f", 0.5f).Add("zero", 0);
    const EventParameters expected{
        {"zeta", 1}, {"alpha", std::string("text")}, {"mid", true}, {"f", 0.5f}, {"zero", 0}};
    EXPECT_EQ(parameters.Values(), expected);
    // A literal turns into bool by a built-in conversion, which overload resolution prefers to
    // building a std::string, so the type actually held is worth checking.
    EXPECT_TRUE(std::holds_alternative<std::string>(parameters.Values()[1].second))
        << "a literal is text, not a bool";
    EXPECT_TRUE(std::holds_alternative<bool>(parameters.Values()[2].second))
        << "a bool stays a bool";
    // A literal 0 is also a null pointer constant, so it could be taken for a text pointer if no
    // overload matched int exactly.
    EXPECT_TRUE(std::holds_alternative<int>(parameters.Values()[4].second))
        << "a literal 0 is an int, not a null text";

    // The repeated name is refused even though the new value has another type, and "alpha" keeps
    // its text.
    EXPECT_THROW(parameters.Add("alpha", 2), std::invalid_argument);
    EXPECT_EQ(parameters.Values(), expected) << "a refused pair changes nothing";

    Parameters more;
    more.Add("extra", 7);
    // The first call appends "extra" at the end; the second brings the same name again and is
    // refused just as a single Add would be.
    parameters.AddAll(more);
    EXPECT_EQ(parameters.Values().back().first, "extra");
    EXPECT_THROW(parameters.AddAll(more), std::invalid_argument);
}

}  // namespace
