/*
 * Binds the four outside analytics services into the container and starts them. Each installer's
 * InstallBindings registers an adapter that wraps the resolved service as an IAnalyticsPlatform,
 * and its ModuleInitializer returns an object that gets its services through Inject and uses them
 * in Prepare. The stats service differs: its settings are loaded while binding, and
 * StatsInitializer does the starting. Objects that must outlive an initializer are held elsewhere:
 * services by the adapters' deleters, attribution callbacks by AttributionRun, and the signal bus
 * by the social callback.
 */
#include "framework/corvane/analytics/adapters/AdapterInstallers.h"

#include <exception>

#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/analytics/IAnalyticsPlatform.h"
#include "framework/corvane/analytics/adapters/AdapterSettings.h"
#include "framework/corvane/analytics/adapters/AdapterStart.h"
#include "framework/corvane/analytics/adapters/AnalyticsServices.h"
#include "framework/corvane/analytics/adapters/AttributionCallbacks.h"
#include "framework/corvane/analytics/adapters/AttributionPlatform.h"
#include "framework/corvane/analytics/adapters/CloudAnalyticsPlatform.h"
#include "framework/corvane/analytics/adapters/SocialIdReceived.h"
#include "framework/corvane/analytics/adapters/SocialPlatform.h"
#include "framework/corvane/analytics/adapters/StatsInitializer.h"
#include "framework/corvane/analytics/adapters/StatsPlatform.h"

namespace corvane::analytics::adapters {

/// The attribution callbacks of the run and the services they call, kept by the container.
struct AttributionRun {
    // Members are destroyed in reverse order, so the callbacks go before the services they call.
    // Keep callbacks last.
    std::shared_ptr<IAttributionService> service;
    std::shared_ptr<ICloudAnalyticsService> cloud;
    std::unique_ptr<AttributionCallbacks> callbacks;
};

namespace {

/// An adapter over `service` that keeps the service alive as long as itself.
template <typename Platform, typename Service, typename... Args>
std::shared_ptr<IAnalyticsPlatform> AdapterOver(std::shared_ptr<Service> service, Args&&... args) {
    // The platform receives only a reference, so the deleter captures the shared pointer to the
    // service. The platform is deleted first and the captured pointer is released afterwards,
    // which keeps the reference valid even in the platform's destructor.
    return std::shared_ptr<Platform>(new Platform(*service, std::forward<Args>(args)...),
                                     [service](Platform* platform) { delete platform; });
}

template <typename Platform, typename Service>
void BindAdapter(engine::Container& container) {
    // The service is resolved inside the method, from the container passed to it, so it need not
    // be bound yet when the installer runs, only when the adapter is created.
    container.Bind<IAnalyticsPlatform>()
        .FromMethod(
            [](engine::Container& from) { return AdapterOver<Platform>(from.Resolve<Service>()); })
        .AsSingle();
}

// Always gives exactly one result: NoErrors for an empty list, otherwise a single result that
// carries all the texts.
std::vector<core::ModuleVerificationResult> AdapterCheckResult(std::vector<std::string> errors) {
    if (errors.empty())
        return {core::ModuleVerificationResult::NoErrors()};
    return {core::ModuleVerificationResult::HasErrors(std::move(errors))};
}

/// Runs `check` on the loaded settings asset; an unreadable asset is an error of its own.
template <typename Settings, typename Check>
std::vector<core::ModuleVerificationResult> KeyedSettingsCheck(const std::string& service,
                                                               Check check) {
    try {
        // The temporary returned by the loader lives until this statement ends, so the pointer is
        // valid during the check, which must not keep it. Only ResourceError is turned into a
        // result; other exceptions reach the caller.
        return AdapterCheckResult(check(LoadAdapterSettings<Settings>().get()));
    } catch (const engine::ResourceError& e) {
        return {core::ModuleVerificationResult::HasError(
            service +
            ": the settings cannot be read, the service will not work properly: " + e.what())};
    }
}

// Tests for the file by loading it and discarding the text, so a file that fails to load with a
// ResourceError counts as missing.
bool CloudConfigurationFileExists() {
    try {
        engine::Resources::LoadText(ICloudAnalyticsService::kConfigurationFile);
        return true;
    } catch (const engine::ResourceError&) {
        return false;
    }
}

class CloudStart : public core::Initializer<CloudStart> {
public:
    // Must run before Prepare, which dereferences the service without a null check.
    void Inject(std::shared_ptr<ICloudAnalyticsService> service) { service_ = std::move(service); }
    void Prepare() override { StartCloudAnalytics(*service_); }

private:
    std::shared_ptr<ICloudAnalyticsService> service_;
};

/// The second service starts from `StatsInitializer`; its module start has nothing to do.
class StatsStart : public core::IModuleInitializer {
public:
    void Prepare() override {}
};

class AttributionStart : public core::Initializer<AttributionStart> {
public:
    void Inject(std::shared_ptr<IAttributionService> service,
                std::shared_ptr<ICloudAnalyticsService> cloud,
                std::shared_ptr<AttributionRun> run) {
        service_ = std::move(service);
        cloud_ = std::move(cloud);
        run_ = std::move(run);
    }
    void Prepare() override {
        std::shared_ptr<AttributionSettings> settings;
        // Catches every standard exception, unlike the self-check, which handles only
        // ResourceError. A failed load is logged and Prepare returns, leaving the run object empty
        // and the service not started.
        try {
            settings = LoadAdapterSettings<AttributionSettings>();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(kAttributionServiceName) +
                               " failed to start: " + e.what());
            return;
        }
        // The callbacks work on services passed by reference below, so the run object takes shared
        // ownership of both before they are created. The run object belongs to the container, so
        // the callbacks do not depend on this initializer staying alive.
        run_->service = service_;
        run_->cloud = cloud_;
        // The last argument is true only when the running build type is Debug.
        run_->callbacks = StartAttribution(settings.get(), *service_, *cloud_,
                                           core::RunningBuildType() == core::BuildType::Debug);
    }

private:
    std::shared_ptr<IAttributionService> service_;
    std::shared_ptr<ICloudAnalyticsService> cloud_;
    std::shared_ptr<AttributionRun> run_;
};

class SocialStart : public core::Initializer<SocialStart> {
public:
    void Inject(std::shared_ptr<ISocialService> service, std::shared_ptr<engine::SignalBus> bus) {
        service_ = std::move(service);
        bus_ = std::move(bus);
    }
    void Prepare() override {
        SocialModuleErrors(*service_);
        // The callback holds its own shared pointer to the bus instead of this, so it can still
        // fire after the initializer is gone. Each user id it receives becomes one
        // SocialIdReceived signal.
        StartSocial(*service_, [bus = bus_](const std::string& userId) {
            bus->Fire(SocialIdReceived{userId});
        });
    }

private:
    std::shared_ptr<ISocialService> service_;
    std::shared_ptr<engine::SignalBus> bus_;
};

}  // namespace

void CloudAnalyticsInstaller::InstallBindings() {
    BindAdapter<CloudAnalyticsPlatform, ICloudAnalyticsService>(GetContainer());
}

std::shared_ptr<core::IModuleInitializer> CloudAnalyticsInstaller::ModuleInitializer() {
    return std::make_shared<CloudStart>();
}

std::vector<core::ModuleVerificationResult> CloudAnalyticsInstaller::FindModuleErrors() {
    return AdapterCheckResult(CloudModuleErrors(CloudConfigurationFileExists()));
}

void StatsAnalyticsInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    // The asset's values; a missing or unreadable asset (reported by the self-check) leaves
    // the defaults, so the service starts without a key.
    std::shared_ptr<StatsSettings> settings;
    try {
        settings = LoadAdapterSettings<StatsSettings>();
    } catch (const engine::ResourceError&) {
    }
    // Covers both a caught load error and a null result, so resolving StatsSettings yields an
    // object in either case and the adapter below can dereference it.
    c.Bind<StatsSettings>().FromInstance(settings ? settings : std::make_shared<StatsSettings>());
    c.BindInterfacesAndSelfTo<StatsInitializer>().AsSingle();
    // Written out instead of using BindAdapter because StatsPlatform takes the settings as a
    // second constructor argument.
    c.Bind<IAnalyticsPlatform>()
        .FromMethod([](engine::Container& from) {
            return AdapterOver<StatsPlatform>(from.Resolve<IStatsService>(),
                                              *from.Resolve<StatsSettings>());
        })
        .AsSingle();
}

std::shared_ptr<core::IModuleInitializer> StatsAnalyticsInstaller::ModuleInitializer() {
    return std::make_shared<StatsStart>();
}

// Loads the asset again rather than using the bound settings, because the fallback to defaults in
// InstallBindings would hide a failed load.
std::vector<core::ModuleVerificationResult> StatsAnalyticsInstaller::FindModuleErrors() {
    return KeyedSettingsCheck<StatsSettings>(IStatsService::kName, &StatsModuleErrors);
}

void AttributionAnalyticsInstaller::InstallBindings() {
    // A single instance, so the object AttributionStart fills is the one the container keeps; with
    // a separate instance per request the callbacks would die with the initializer.
    GetContainer().Bind<AttributionRun>().AsSingle();
    BindAdapter<AttributionPlatform, IAttributionService>(GetContainer());
}

std::shared_ptr<core::IModuleInitializer> AttributionAnalyticsInstaller::ModuleInitializer() {
    return std::make_shared<AttributionStart>();
}

std::vector<core::ModuleVerificationResult> AttributionAnalyticsInstaller::FindModuleErrors() {
    return KeyedSettingsCheck<AttributionSettings>(kAttributionServiceName,
                                                   &AttributionModuleErrors);
}

void SocialAnalyticsInstaller::InstallBindings() {
    // Resolved at once, not lazily, so the signal bus must be bound before this installer runs.
    // The signal is declared here, ahead of SocialStart, whose callback fires it.
    GetContainer().Resolve<engine::SignalBus>()->DeclareSignal<SocialIdReceived>();
    BindAdapter<SocialPlatform, ISocialService>(GetContainer());
}

std::shared_ptr<core::IModuleInitializer> SocialAnalyticsInstaller::ModuleInitializer() {
    return std::make_shared<SocialStart>();
}

}  // namespace corvane::analytics::adapters
