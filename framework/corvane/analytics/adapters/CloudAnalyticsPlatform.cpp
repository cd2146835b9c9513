/*
 * Turns each game event into one LogEvent call on the service. Events without parameters or with a
 * single one build their list in place, while a dictionary of parameters passes through
 * CloudParameterOf entry by entry. No state is kept between calls.
 */
#include "framework/corvane/analytics/adapters/CloudAnalyticsPlatform.h"

#include "framework/corvane/analytics/adapters/AnalyticsServices.h"

namespace corvane::analytics::adapters {

namespace {

// Tests the held type in turn: get_if yields null on a mismatch, so control falls through to the
// text case.
CloudParameter CloudParameterOf(const std::string& name, const ParameterValue& value) {
    if (const int* i = std::get_if<int>(&value))
        return {name, int64_t{*i}};
    // Widening keeps the float's exact value, so 0.1f arrives as about 0.10000000149, not 0.1.
    if (const float* f = std::get_if<float>(&value))
        return {name, double{*f}};
    return {name, ParameterText(value)};
}

}  // namespace

void CloudAnalyticsPlatform::TrackGameEvent(const std::string& eventName) {
    service_.LogEvent(eventName, {});
}

void CloudAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                            const std::string& paramName, int param) {
    service_.LogEvent(eventName, {{paramName, int64_t{param}}});
}

void CloudAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                            const std::string& paramName,
                                            const std::string& param) {
    service_.LogEvent(eventName, {{paramName, param}});
}

void CloudAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                            const EventParameters& parameters) {
    std::vector<CloudParameter> converted;
    converted.reserve(parameters.size());
    // Parameters keep the dictionary's iteration order; an empty dictionary sends an empty list.
    for (const auto& [name, value] : parameters)
        converted.push_back(CloudParameterOf(name, value));
    service_.LogEvent(eventName, converted);
}

}  // namespace corvane::analytics::adapters
