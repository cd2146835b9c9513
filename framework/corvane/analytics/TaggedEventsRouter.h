#pragma once

#include <string>
#include <vector>

#include "framework/corvane/analytics/AnalyticEventsRouter.h"
#include "framework/corvane/analytics/EventParameters.h"

namespace corvane::analytics {

/// Where a router's events go: nowhere, once per specified tag, or untagged to every platform.
enum class AnalyticsTagsRouterMode { None = 0, Specific = 1, All = 2 };

/// "None", "Specific", "All"; "Unknown" for any other value.
const char* ToString(AnalyticsTagsRouterMode mode);

/// A router that sends each of its events according to its mode and tag list.
class SpecificTagsEventsRouter : public AnalyticEventsRouter {
public:
    virtual AnalyticsTagsRouterMode RouterMode() const = 0;
    /// The tags of `Specific` mode, in sending order.
    virtual std::vector<std::string> SpecifiedTags() const = 0;

protected:
    /// `Specific` mode with no tags logs a warning and sends nothing.
    void TrackGameEvent(const std::string& eventName);
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters);

private:
    /// The tags of `Specific` mode; none in the other modes.
    std::vector<std::string> SendingTags() const;
};

}  // namespace corvane::analytics
