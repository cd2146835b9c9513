#pragma once

#include "framework/corvane/analytics/IAnalyticsPlatform.h"

namespace corvane::analytics::adapters {

/// Base of the adapters whose service knows only dictionary events: an event with one parameter
/// goes on as a one-entry dictionary.
class DictionaryPlatform : public IAnalyticsPlatform {
public:
    using IAnalyticsPlatform::TrackGameEvent;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        int param) override {
        TrackGameEvent(eventName, EventParameters{{paramName, param}});
    }
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        const std::string& param) override {
        TrackGameEvent(eventName, EventParameters{{paramName, param}});
    }
};

}  // namespace corvane::analytics::adapters
