#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane::analytics::adapters {

class AttributionCallbacks;
class IAttributionService;
class ICloudAnalyticsService;
class ISocialService;
class IStatsService;
struct AttributionSettings;
struct StatsSettings;

/// The start of each outside service and the self-checks of its module. A start never throws:
/// a failing service is logged as an exception and the application goes on without it.

/// The names every message of a service begins with.
inline constexpr const char* kCloudServiceName = "Nimbra";
inline constexpr const char* kAttributionServiceName = "Trackway";
inline constexpr const char* kSocialServiceName = "Lumen";

void StartCloudAnalytics(ICloudAnalyticsService& service);

/// Starts the second analytics service with the settings' API key (empty or not).
void StartStats(IStatsService& service, const StatsSettings& settings);

/// Starts the attribution service unless `settings` is null or has no developer key. Returns the
/// callbacks that receive its conversion data (null when not started); keep them for the run.
std::unique_ptr<AttributionCallbacks> StartAttribution(const AttributionSettings* settings,
                                                       IAttributionService& service,
                                                       ICloudAnalyticsService& cloud,
                                                       bool developmentBuild);

/// Starts the social service when its app id is valid; `userIdReceived` gets the signed-in
/// user's id once it is known (it is never logged).
void StartSocial(ISocialService& service, std::function<void(const std::string&)> userIdReceived);

/// Self-checks: the errors of the module; the cloud and social checks only warn.
std::vector<std::string> CloudModuleErrors(bool configurationFileExists);
std::vector<std::string> StatsModuleErrors(const StatsSettings* settings);
std::vector<std::string> AttributionModuleErrors(const AttributionSettings* settings);
std::vector<std::string> SocialModuleErrors(const ISocialService& service);

}  // namespace corvane::analytics::adapters
