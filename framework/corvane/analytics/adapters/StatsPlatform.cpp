/*
 * Reports events and revenue to the stats service and flushes after chosen events. Both event
 * overloads report first and then call FlushCheck; single-parameter events reach the dictionary
 * overload through the base class.
 */
#include "framework/corvane/analytics/adapters/StatsPlatform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/corvane/analytics/adapters/AnalyticsServices.h"
#include "framework/corvane/analytics/adapters/InvariantText.h"

namespace corvane::analytics::adapters {

void StatsPlatform::TrackGameEvent(const std::string& eventName) {
    engine::Log::Info(std::string(IStatsService::kName) + " report event " + eventName);
    service_.ReportEvent(eventName, {});
    FlushCheck(eventName);
}

void StatsPlatform::TrackGameEvent(const std::string& eventName,
                                   const EventParameters& parameters) {
    service_.ReportEvent(eventName, parameters);
    FlushCheck(eventName);
}

void StatsPlatform::TrackBusinessEvent(const std::string& currency, double amount,
                                       const SpendingInfo&, const std::string&, const std::string&,
                                       const std::string&) {
    // DecimalText throws for infinities and NaN, so such an amount is never reported.
    service_.ReportRevenue(DecimalText(amount), currency);
}

// Must run after ReportEvent, so that the upload can include the event that triggered it. Names
// match exactly, including letter case: "level_start" flushes, "Level_Start" does not.
void StatsPlatform::FlushCheck(const std::string& eventName) {
    const auto& flush = settings_.FlushEvents;
    if (std::find(flush.begin(), flush.end(), eventName) != flush.end())
        service_.Flush();
}

}  // namespace corvane::analytics::adapters
