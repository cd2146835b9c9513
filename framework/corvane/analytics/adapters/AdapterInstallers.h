#pragma once

#include <memory>
#include <string>

#include "framework/corvane/core/Module.h"

namespace corvane::analytics::adapters {

/// The modules of the four outside analytics services, mobile builds only. Each binds its
/// adapter as an `IAnalyticsPlatform` over the service the platform layer binds
/// (`ICloudAnalyticsService`, `IStatsService`, `IAttributionService`, `ISocialService`) and
/// starts the service from its module initializer.

/// "Corvane.Analytics.Cloud": the main analytics service.
class CloudAnalyticsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Analytics.Cloud"; }
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;

protected:
    /// Warns when the service's configuration file is missing; never an error.
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

/// "Corvane.Analytics.Stats": the second analytics service, with `StatsSettings` and the
/// `StatsInitializer` that starts the service with its key when the container initialises.
class StatsAnalyticsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Analytics.Stats"; }
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;

protected:
    /// The settings asset is missing, or its API key is empty.
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

/// "Corvane.Analytics.Attribution": the attribution service; its conversion data goes to the
/// main analytics service.
class AttributionAnalyticsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Analytics.Attribution"; }
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;

protected:
    /// The settings asset is missing, or its developer key is empty.
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

/// "Corvane.Analytics.Social": the social service; declares `SocialIdReceived`. The missing
/// app id is warned about when the service starts (the service is bound only by then).
class SocialAnalyticsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Analytics.Social"; }
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace corvane::analytics::adapters
