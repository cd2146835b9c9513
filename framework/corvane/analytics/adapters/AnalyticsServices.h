#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/corvane/analytics/EventParameters.h"

namespace corvane::analytics::adapters {

class AttributionCallbacks;

/// The narrow faces of the four outside services the adapters forward to. Desktop builds have
/// none of the services; tests script them.

/// One event parameter of the main analytics service.
struct CloudParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
    bool operator==(const CloudParameter&) const = default;
};

/// The main analytics service.
class ICloudAnalyticsService {
public:
    static constexpr const char* kAppOpenEvent = "app_open";
    static constexpr const char* kCampaignDetailsEvent = "campaign_details";
    static constexpr const char* kCampaignParameter = "campaign";
    static constexpr const char* kSourceParameter = "source";
    /// The service's configuration file, a text resource.
    static constexpr const char* kConfigurationFile = "cloud-analytics-services";

    virtual ~ICloudAnalyticsService() = default;
    virtual void LogEvent(const std::string& name,
                          const std::vector<CloudParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The attribution service.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void SetDebugLog(bool on) = 0;
    /// `callbacks` receive the conversion data from then on and outlive the service's use.
    virtual void Initialize(const std::string& developerKey, const std::string& iosAppId,
                            AttributionCallbacks& callbacks) = 0;
    virtual void Start() = 0;
    virtual void SetCurrencyCode(const std::string& currency) = 0;
    virtual void SendEvent(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& values) = 0;
    /// The service's own debug output (shown only when its debug logging is on).
    virtual void DebugLog(const std::string& tag, const std::string& text) = 0;
};

/// The second analytics service.
class IStatsService {
public:
    static constexpr const char* kName = "Orvel";

    virtual ~IStatsService() = default;
    /// Starts the service with its API key (empty when the settings have none).
    virtual void Start(const std::string& apiKey) = 0;
    virtual void ReportEvent(const std::string& name, const EventParameters& parameters) = 0;
    /// `amount` in decimal text, point as separator.
    virtual void ReportRevenue(const std::string& amount, const std::string& currency) = 0;
    /// Uploads the buffered events now.
    virtual void Flush() = 0;
};

/// The social service.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual bool HasValidAppId() const = 0;
    virtual bool IsInitialized() const = 0;
    /// Starts the service; `done` runs once it has finished, successfully or not.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    /// The signed-in user's id, if there is a current access token.
    virtual std::optional<std::string> CurrentUserId() const = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const EventParameters& parameters) = 0;
};

}  // namespace corvane::analytics::adapters
