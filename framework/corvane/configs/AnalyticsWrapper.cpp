/*
 * Writes an event as one log line, with parameters in key order because the map is sorted: "start"
 * with a=1, b=2 gives "Analytics event start: a=1 b=2".
 */
#include "framework/corvane/configs/AnalyticsWrapper.h"

#include "engine/log/Log.h"

namespace corvane::configs {

void AnalyticsWrapper::SendEvent(const std::string& eventName,
                                 const std::map<std::string, std::string>& parameters) {
    std::string text = "Analytics event " + eventName + ":";
    for (const auto& [name, value] : parameters)
        text += " " + name + "=" + value;
    engine::Log::Info(text);
}

}  // namespace corvane::configs
