/*
 * Checks the exact text the debug log platform writes for each kind of event. A table pairs a call
 * with its expected body, and the loop runs each call on a new platform. One log entry must come
 * out, with the body wrapped in a fixed prefix and a colour tag.
 */
#include "framework/corvane/analytics/DebugLogAnalyticsPlatform.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.h"

namespace {

using corvane::analytics::DebugLogAnalyticsPlatform;
using corvane::analytics::SpendingInfo;

TEST(DebugLogAnalyticsPlatformTest, WritesEachCallInItsShape) {
    struct Case {
        // Holding the call as a function lets rows with different overloads and argument lists
        // share one table.
        std::function<void(DebugLogAnalyticsPlatform&)> call;
        std::string text;
    };
    const Case cases[] = {
        {[](auto& p) { p.TrackGameEvent("FPS"); }, "FPS"},
        {[](auto& p) { p.TrackGameEvent("LevelStarted", "level", 4); },
         "LevelStarted: 'level' = 4)"},
        {[](auto& p) { p.TrackGameEvent("BoosterUsed", "boosterName", std::string("Fire")); },
         "BoosterUsed: 'boosterName' = 'Fire'"},
        {[](auto& p) {
             // Inside a parameter list each value is quoted whatever its type, so 15 becomes '15'
             // and false becomes 'False'.
             p.TrackGameEvent("level_finish", {{"result", std::string("Win")},
                                               {"time", 15},
                                               {"random", false},
                                               {"playTime", 1.5f}});
         },
         "level_finish: ('result' = 'Win','time' = '15','random' = 'False','playTime' = '1.5')"},
        {[](auto& p) { p.TrackGameEvent("empty", corvane::analytics::EventParameters{}); },
         "empty: ()"},
        {[](auto& p) {
             // The two spending fields are joined with '#', followed by their validity. The next
             // row shows that empty fields leave a bare '#', and that an amount of 2 prints
             // without decimals.
             p.TrackBusinessEvent("USD", 1.99, SpendingInfo{"booster", "fire"}, "shop", "rcpt",
                                  "t-1");
         },
         "Business event: 1.99 of USD, booster#fire (valid: True), transaction: t-1, receipt: "
         "rcpt, cart: shop"},
        {[](auto& p) { p.TrackBusinessEvent("EUR", 2, SpendingInfo::Empty(), "", "", ""); },
         "Business event: 2 of EUR, # (valid: False), transaction: , receipt: , cart: "},
    };
    for (const Case& c : cases) {
        // A capture per row keeps the entries of earlier rows out of the count.
        engine::ScopedLogCapture log;
        DebugLogAnalyticsPlatform platform;
        c.call(platform);
        auto entries = log.Sink().Entries();
        // ASSERT rather than EXPECT, because the next line reads entries[0] and must not run on an
        // empty log.
        ASSERT_EQ(entries.size(), 1u) << c.text;
        EXPECT_EQ(entries[0].message, "Debug Analytics: <color=green>" + c.text + "</color>");
    }
}

}  // namespace
