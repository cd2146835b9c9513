#pragma once

#include "framework/corvane/analytics/IAnalyticsPlatform.h"

namespace corvane::analytics::adapters {

class ICloudAnalyticsService;

/// Forwards events to the main analytics service; purchases are not its business.
class CloudAnalyticsPlatform : public IAnalyticsPlatform {
public:
    explicit CloudAnalyticsPlatform(ICloudAnalyticsService& service) : service_(service) {}

    std::vector<std::string> Tags() const override { return {"nimbra", "nb"}; }
    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        int param) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        const std::string& param) override;
    /// Ints become integer parameters, floats floating-point ones, anything else its text.
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters) override;
    void TrackBusinessEvent(const std::string&, double, const SpendingInfo&, const std::string&,
                            const std::string&, const std::string&) override {}

private:
    ICloudAnalyticsService& service_;
};

}  // namespace corvane::analytics::adapters
