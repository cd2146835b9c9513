#pragma once

#include <map>
#include <string>

#include "engine/di/Lifecycle.h"

namespace corvane::configs {

class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;
    virtual void SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& parameters) = 0;
};

/// Sends straight to the analytics service; until one is connected, the event is logged.
class AnalyticsWrapper : public IAnalyticsWrapper {
public:
    using Interfaces = engine::InterfaceList<IAnalyticsWrapper>;
    void SendEvent(const std::string& eventName,
                   const std::map<std::string, std::string>& parameters) override;
};

}  // namespace corvane::configs
