/*
 * Writes each analytics call to the engine log as one line of text. The overloads differ only in
 * how they format their arguments, and all of them end in `DebugLogWrite`, which adds the common
 * prefix and colour.
 */
#include "framework/corvane/analytics/DebugLogAnalyticsPlatform.h"

#include <sstream>

#include "engine/log/Log.h"

namespace corvane::analytics {

namespace {

// The text goes between the colour tags as it is, so markup inside an event name or value is not
// escaped.
void DebugLogWrite(const std::string& text) {
    engine::Log::Info("Debug Analytics: <color=green>" + text + "</color>");
}

}  // namespace

void DebugLogAnalyticsPlatform::TrackGameEvent(const std::string& eventName) {
    DebugLogWrite(eventName);
}

void DebugLogAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                               const std::string& paramName, int param) {
    DebugLogWrite(eventName + ": '" + paramName + "' = " + std::to_string(param) + ")");
}

void DebugLogAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                               const std::string& paramName,
                                               const std::string& param) {
    DebugLogWrite(eventName + ": '" + paramName + "' = '" + param + "'");
}

// One pair mode/easy on event "start" gives "start: ('mode' = 'easy')"; an event with no
// parameters ends in "()".
void DebugLogAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                               const EventParameters& parameters) {
    std::string pairs;
    for (const auto& [name, value] : parameters) {
        // Empty only before the first pair, since each pair adds at least its quotes; hence no
        // leading comma.
        if (!pairs.empty())
            pairs += ",";
        pairs += "'" + name + "' = '" + ParameterText(value) + "'";
    }
    DebugLogWrite(eventName + ": (" + pairs + ")");
}

void DebugLogAnalyticsPlatform::TrackBusinessEvent(const std::string& currency, double amount,
                                                   const SpendingInfo& info,
                                                   const std::string& cartType,
                                                   const std::string& receiptInApp,
                                                   const std::string& transactionId) {
    std::ostringstream text;
    // Missing item fields print as empty text, so an info without type and id shows just "#".
    text << "Business event: " << amount << " of " << currency << ", " << info.ItemType.value_or("")
         << "#" << info.ItemId.value_or("") << " (valid: " << (info.IsValid() ? "True" : "False")
         << "), transaction: " << transactionId << ", receipt: " << receiptInApp
         << ", cart: " << cartType;
    DebugLogWrite(text.str());
}

}  // namespace corvane::analytics
