#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::analytics {

/// "Corvane.Analytics": binds the `IAnalytics` facade over every bound platform.
class AnalyticsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Analytics"; }
    core::Priority Priority() const override { return core::Priority::High; }
    void InstallBindings() override;
};

/// "Corvane.Analytics.DebugLog": the debug-log platform, in debug builds only.
class DebugLogAnalyticsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Analytics.DebugLog"; }
    core::BuildType SupportedBuildType() const override { return core::BuildType::Debug; }
    void InstallBindings() override;
};

/// "Corvane.Analytics.LocalFile": records analytics in "analytics.jsonl" in the data folder
/// while the player's `AnalyticsFileSetting` is on, and posts the same lines to the collector
/// of `--analytics-url` when one is set. A run without a data folder records nothing.
class LocalAnalyticsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Analytics.LocalFile"; }
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Editor; }
    void InstallBindings() override;
};

}  // namespace corvane::analytics
