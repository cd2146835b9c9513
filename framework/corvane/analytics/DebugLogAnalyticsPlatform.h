#pragma once

#include "engine/di/Lifecycle.h"
#include "framework/corvane/analytics/IAnalyticsPlatform.h"

namespace corvane::analytics {

/// Writes every call to the application log, in green: "Debug Analytics: <color=green>...".
/// Carries the tag "DebugLog", so it also receives every tagged call.
class DebugLogAnalyticsPlatform : public IAnalyticsPlatform {
public:
    using Interfaces = engine::InterfaceList<IAnalyticsPlatform>;

    std::vector<std::string> Tags() const override { return {kDebugLogTag, "dl"}; }
    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        int param) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        const std::string& param) override;
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters) override;
    void TrackBusinessEvent(const std::string& currency, double amount, const SpendingInfo& info,
                            const std::string& cartType, const std::string& receiptInApp,
                            const std::string& transactionId) override;
};

}  // namespace corvane::analytics
