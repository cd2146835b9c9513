/*
 * Sends a router's events through the analytics facade according to its mode. All makes one
 * untagged call, Specific makes one tagged call per tag, and None makes no call. Both
 * TrackGameEvent overloads rely on SendingTags returning an empty list outside Specific mode.
 */
#include "framework/corvane/analytics/TaggedEventsRouter.h"

#include "engine/log/Log.h"

namespace corvane::analytics {

const char* ToString(AnalyticsTagsRouterMode mode) {
    switch (mode) {
        case AnalyticsTagsRouterMode::None:
            return "None";
        case AnalyticsTagsRouterMode::Specific:
            return "Specific";
        case AnalyticsTagsRouterMode::All:
            return "All";
    }
    // Reached only by a value cast from outside the enumeration.
    return "Unknown";
}

std::vector<std::string> SpecificTagsEventsRouter::SendingTags() const {
    if (RouterMode() != AnalyticsTagsRouterMode::Specific)
        return {};
    // Mode and tags are read anew for each event, so an empty list in Specific mode warns every
    // time.
    std::vector<std::string> tags = SpecifiedTags();
    if (tags.empty()) {
        engine::Log::Warning(std::string("Router mode set to ") + ToString(RouterMode()) +
                             ", but any tags were specified!");
    }
    return tags;
}

void SpecificTagsEventsRouter::TrackGameEvent(const std::string& eventName) {
    if (RouterMode() == AnalyticsTagsRouterMode::All)
        Analytics().TrackGameEvent(eventName);
    // In All mode this list is empty, so the event is not sent a second time. Two tags mean two
    // separate facade calls, and the debug log then shows the event twice.
    for (const std::string& tag : SendingTags())
        Analytics().TrackGameEventWithTag(tag, eventName);
}

void SpecificTagsEventsRouter::TrackGameEvent(const std::string& eventName,
                                              const EventParameters& parameters) {
    if (RouterMode() == AnalyticsTagsRouterMode::All)
        Analytics().TrackGameEvent(eventName, parameters);
    for (const std::string& tag : SendingTags())
        Analytics().TrackGameEventWithTag(tag, eventName, parameters);
}

}  // namespace corvane::analytics
