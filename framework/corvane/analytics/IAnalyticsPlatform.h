#pragma once

#include <string>
#include <vector>

#include "framework/corvane/analytics/EventParameters.h"
#include "framework/corvane/analytics/SpendingInfo.h"

namespace corvane::analytics {

/// The tag every debug-log platform carries: it receives tagged calls of every tag.
inline constexpr const char* kDebugLogTag = "DebugLog";

/// One analytics destination (an outside service, the debug log, a local file). The facade
/// catches what a platform throws, so a platform may throw on failure.
class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;
    /// The tags this platform answers to.
    virtual std::vector<std::string> Tags() const = 0;
    virtual void TrackGameEvent(const std::string& eventName) = 0;
    virtual void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                                int param) = 0;
    virtual void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& param) = 0;
    virtual void TrackGameEvent(const std::string& eventName,
                                const EventParameters& parameters) = 0;
    virtual void TrackBusinessEvent(const std::string& currency, double amount,
                                    const SpendingInfo& info, const std::string& cartType,
                                    const std::string& receiptInApp,
                                    const std::string& transactionId) = 0;
};

}  // namespace corvane::analytics
