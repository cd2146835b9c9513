#pragma once

#include <string>

namespace corvane::analytics::adapters {

class IAttributionService;
class ICloudAnalyticsService;
struct AttributionData;

/// Receives the attribution service's four callbacks and forwards a digest of the conversion
/// data straight to the main analytics service (events and user properties). The data is
/// written to the application log, and the raw text handed to the service's debug output, only
/// when `developmentBuild`; the raw text, which may carry the user's ids, never reaches the
/// application log.
class AttributionCallbacks {
public:
    AttributionCallbacks(IAttributionService& attribution, ICloudAnalyticsService& cloud,
                         bool developmentBuild);

    /// `json`: the conversion data. A failure is logged and skips the steps after it.
    void OnConversionDataSuccess(const std::string& json);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& data);
    void OnAppOpenAttributionFailure(const std::string& error);

private:
    void Forward(const AttributionData& data);
    void SetUserProperties(const AttributionData& data);
    void ServiceDebugLog(const char* tag, const std::string& text);

    IAttributionService& attribution_;
    ICloudAnalyticsService& cloud_;
    bool developmentBuild_;
};

}  // namespace corvane::analytics::adapters
