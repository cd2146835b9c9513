/*
 * Starts the outside analytics, attribution and social services and reports what their modules
 * lack. Each start runs through one shared guard, which turns a standard exception into an error
 * log line so that the caller carries on. The attribution and social starts first test for a key
 * or app id, while the stats start passes on whatever key it has. The self-checks are independent
 * of the starts: they call no start and either return messages or log a warning.
 */
#include "framework/corvane/analytics/adapters/AdapterStart.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/corvane/analytics/adapters/AdapterSettings.h"
#include "framework/corvane/analytics/adapters/AnalyticsServices.h"
#include "framework/corvane/analytics/adapters/AttributionCallbacks.h"

namespace corvane::analytics::adapters {

namespace {

constexpr const char* kNotProperly = " will not work properly";

// The first exception ends the callable, so the steps after it are skipped and nothing is retried.
template <typename Start>
void GuardedStart(const char* service, Start&& start) {
    try {
        start();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(service) + " failed to start: " + e.what());
    }
}

// Missing settings give one message, settings without a key give two, and complete settings give
// an empty list. `hasKey` counts only when `present` is true.
std::vector<std::string> KeyedSettingsErrors(bool present, bool hasKey, const std::string& service,
                                             const std::string& key) {
    if (!present)
        return {service + ": the settings are missing, the service" + kNotProperly};
    if (hasKey)
        return {};
    return {service + ": the configuration parameters are missing, the service" + kNotProperly,
            service + ": the " + key + " is missing"};
}

}  // namespace

void StartCloudAnalytics(ICloudAnalyticsService& service) {
    GuardedStart(kCloudServiceName,
                 [&] { service.LogEvent(ICloudAnalyticsService::kAppOpenEvent, {}); });
}

void StartStats(IStatsService& service, const StatsSettings& settings) {
    GuardedStart(IStatsService::kName, [&] { service.Start(settings.ApiKey); });
}

std::unique_ptr<AttributionCallbacks> StartAttribution(const AttributionSettings* settings,
                                                       IAttributionService& service,
                                                       ICloudAnalyticsService& cloud,
                                                       bool developmentBuild) {
    // The null test must come first, because `Validate` reads through the pointer.
    if (!settings || !settings->Validate())
        return nullptr;
    // Created before the service is touched, since `Initialize` takes a reference to it. It is
    // returned even when the start fails, because the service may already hold that reference.
    auto callbacks = std::make_unique<AttributionCallbacks>(service, cloud, developmentBuild);
    engine::Log::Info(std::string(kAttributionServiceName) + ": callbacks object started");
    GuardedStart(kAttributionServiceName, [&] {
        service.SetDebugLog(settings->IsDebugLog);
        // The callbacks are handed over before `Start`, so they are in place when the service
        // begins to run.
        service.Initialize(settings->DeveloperKey, settings->IosAppId, *callbacks);
        service.Start();
    });
    return callbacks;
}

void StartSocial(ISocialService& service, std::function<void(const std::string&)> userIdReceived) {
    GuardedStart(kSocialServiceName, [&] {
        if (!service.HasValidAppId())
            return;
        // An id on an already initialized service is reported at once, without a second
        // `Initialize`. An id alone is not enough: an uninitialized service still goes through the
        // steps below.
        if (auto id = service.CurrentUserId(); id && service.IsInitialized())
            return userIdReceived(*id);
        // The completion may run after this function has returned, so it holds its own copy of
        // `userIdReceived`. The service is captured by reference and has to outlive the
        // completion.
        service.Initialize([&service, userIdReceived] {
            // The completion also runs after a failed initialization, hence the test before
            // activation. The id is looked up either way.
            if (service.IsInitialized())
                service.ActivateApp();
            if (auto id = service.CurrentUserId())
                userIdReceived(*id);
        });
    });
}

std::vector<std::string> CloudModuleErrors(bool configurationFileExists) {
    // The missing file is only logged; the empty result keeps it from counting as a module error.
    if (!configurationFileExists)
        engine::Log::Warning(std::string(kCloudServiceName) + ": the configuration file \"" +
                             ICloudAnalyticsService::kConfigurationFile +
                             "\" is missing, the service" + kNotProperly);
    return {};
}

std::vector<std::string> StatsModuleErrors(const StatsSettings* settings) {
    // The `settings &&` keeps a null pointer from being read; null then yields the single
    // "settings are missing" message.
    return KeyedSettingsErrors(settings != nullptr, settings && settings->Validate(),
                               IStatsService::kName, "API key");
}

std::vector<std::string> AttributionModuleErrors(const AttributionSettings* settings) {
    return KeyedSettingsErrors(settings != nullptr, settings && settings->Validate(),
                               kAttributionServiceName, "developer key");
}

std::vector<std::string> SocialModuleErrors(const ISocialService& service) {
    if (!service.HasValidAppId())
        engine::Log::Warning(std::string(kSocialServiceName) +
                             ": the app id is missing, the service" + kNotProperly);
    return {};
}

}  // namespace corvane::analytics::adapters
