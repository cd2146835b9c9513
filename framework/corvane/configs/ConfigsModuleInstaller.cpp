/*
 * Wires the config system into the container and later injects the registered config objects.
 * `InstallBindings` ranks the config sources to get a main and a backup one, wraps each in a
 * fetcher and binds the applier, parser and fillers around them. Bindings made through
 * `FromMethod` resolve their dependencies when their method runs, so they may name types bound
 * further down. The module initializer then walks the collected config objects and injects each
 * one.
 */
#include "framework/corvane/configs/ConfigsModuleInstaller.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/configs/AnalyticsWrapper.h"
#include "framework/corvane/configs/BackedUpConfigApplier.h"
#include "framework/corvane/configs/CacheSaver.h"
#include "framework/corvane/configs/CacheSettings.h"
#include "framework/corvane/configs/ConfigAnalyticsRouter.h"
#include "framework/corvane/configs/ConfigCache.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/ConfigFetcher.h"
#include "framework/corvane/configs/ConfigTypeFiller.h"
#include "framework/corvane/configs/ConfigurableProvider.h"
#include "framework/corvane/configs/MetaExtractor.h"
#include "framework/corvane/configs/RemoteConfigServiceWrapper.h"
#include "framework/corvane/configs/ResourcesConfigs.h"
#include "framework/corvane/configs/VersionProvider.h"

namespace corvane::configs {
namespace {

const char* kMissingSettings =
    "Please, add CacheSettings asset to Resources/Settings via Create menu "
    "(Corvane/Configs/Cache/Settings)";

/// Injects every config class once the container is built.
class ConfigsModuleInitializer : public core::Initializer<ConfigsModuleInitializer> {
public:
    // Must run before `Prepare`, which dereferences both members. The container is held by plain
    // pointer and has to outlive this object.
    void Inject(engine::Container& container, std::shared_ptr<IConfigurableProvider> provider) {
        container_ = &container;
        provider_ = std::move(provider);
    }
    void Prepare() override {
        // `Configurables()` returns a copy, so adding an object during an injection would not
        // disturb this loop. An exception from one injection ends it.
        for (const Configurable& configurable : provider_->Configurables())
            configurable.inject(*container_);
    }

private:
    engine::Container* container_ = nullptr;
    std::shared_ptr<IConfigurableProvider> provider_;
};

// Any standard exception while loading the settings counts as a disabled cache, so installation
// goes on without the asset. `FindModuleErrors` is where the same failure is reported.
bool CacheEnabled() {
    try {
        return engine::Resources::LoadSettings<CacheSettings>(CacheSettings::ResourcePath)
            ->isCacheEnabled;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::shared_ptr<core::IModuleInitializer> ConfigsModuleInstaller::ModuleInitializer() {
    return std::make_shared<ConfigsModuleInitializer>();
}

std::vector<std::shared_ptr<IConfigServiceProvider>>
ConfigsModuleInstaller::CreateServiceProviders() {
    return {std::make_shared<ResourcesConfigs>(), std::make_shared<RemoteConfigsServiceProvider>()};
}

std::vector<core::ModuleVerificationResult> ConfigsModuleInstaller::FindModuleErrors() {
    try {
        engine::Resources::LoadSettings<CacheSettings>(CacheSettings::ResourcePath);
        return {core::ModuleVerificationResult::NoErrors()};
    } catch (const std::exception&) {
        return {core::ModuleVerificationResult::HasError(kMissingSettings)};
    }
}

void ConfigsModuleInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    auto providers = CreateServiceProviders();
    if (providers.empty()) {
        throw ConfigUsageError(
            "No service providers for Corvane.Configs. There should be at lease Resource service "
            "provider.");
    }
    auto byPriority = [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); };
    // With a single provider, or with equal priorities throughout, both searches return the first
    // element, so main and backup are the same source. With priorities 0 and 10, the second is
    // main and the first is backup.
    auto main = *std::max_element(providers.begin(), providers.end(), byPriority);
    auto backup = *std::min_element(providers.begin(), providers.end(), byPriority);
    engine::Log::Info("RC: Using " + main->Name() + " as main configs provider, " + backup->Name() +
                      " as backup.");
    // Two separate fetchers are made even when main and backup are the same provider. The bindings
    // below share these instances.
    auto remote = std::make_shared<ConfigFetcher>(main->CreateWrapper());
    auto local = std::make_shared<ConfigFetcher>(backup->CreateWrapper());

    BindCache(remote);
    // Caching needs two differently named sources as well as the setting. Otherwise the applier
    // reads straight from the main fetcher.
    const bool useCache = main->Name() != backup->Name() && CacheEnabled();
    // The flag is fixed at installation, but the cache and the analytics router are resolved when
    // this method runs, after their own dependencies can be bound.
    c.Bind<BackedUpConfigApplier>().FromMethod(
        [useCache, remote, local](engine::Container& container) {
            std::shared_ptr<IConfigProvider> primary = remote;
            if (useCache)
                primary = container.Resolve<ConfigCache>();
            return std::make_shared<BackedUpConfigApplier>(
                primary, local, container.Resolve<IConfigAnalyticsRouter>());
        });
    // A plain `IConfigProvider` request gets the backup source. Code that wants a particular
    // fetcher has to ask for `IConfigFetcher` with its id.
    c.Bind<IConfigProvider>().FromInstance(local);
    c.Bind<IConfigFetcher>().WithId(FetcherId(FetcherOrigin::Remote)).FromInstance(remote);
    c.Bind<IConfigFetcher>().WithId(FetcherId(FetcherOrigin::Local)).FromInstance(local);
    c.Bind<Parser>().AsSingle();
    c.Bind<PostProcessorsFactory>().AsSingle();
    // The factory is handed over as a `unique_ptr`, so this type filler is its sole owner, while
    // the applier and parser inside it stay shared.
    c.Bind<ConfigTypeFiller>().FromMethod([](engine::Container& container) {
        auto fillers = std::make_unique<ConfigPropertyFillerFactory>(
            container.Resolve<BackedUpConfigApplier>(), container.Resolve<Parser>());
        return std::make_shared<ConfigTypeFiller>(std::move(fillers),
                                                  container.Resolve<PostProcessorsFactory>());
    });
    BindConfigClasses();
}

void ConfigsModuleInstaller::BindCache(std::shared_ptr<ConfigFetcher> remote) {
    engine::Container& c = GetContainer();
    c.Bind<CacheIoWorker>().FromMethod(
        [](engine::Container&) { return std::make_shared<CacheIoWorker>(); });
    c.BindInterfacesAndSelfTo<MetaExtractor>().AsSingle();
    c.BindInterfacesAndSelfTo<VersionProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<CacheSaver>().AsSingle();
    // The cache is created here because it needs the main fetcher, which is not bound under its
    // own class. Its other dependencies come from `Inject` when the binding is resolved, and the
    // captured pointer makes each run return the same cache.
    auto cache = std::make_shared<ConfigCache>(std::move(remote));
    c.BindInterfacesAndSelfTo<ConfigCache>().FromMethod([cache](engine::Container& container) {
        container.Inject(*cache);
        return cache;
    });
    c.BindInterfacesAndSelfTo<ConfigAnalyticsRouter>().AsSingle();
    c.BindInterfacesAndSelfTo<AnalyticsWrapper>().AsSingle();
}

void ConfigsModuleInstaller::BindConfigClasses() {
    engine::Container& c = GetContainer();
    auto provider = std::make_shared<ConfigurableProvider>();
    c.BindInterfacesAndSelfTo<ConfigurableProvider>().FromInstance(provider);
    // `createAndBind` runs before the provider compares types, so a repeated type is still created
    // and bound but is not listed twice.
    for (const auto& entry : AutoConfigurableRegistry::Program().Entries())
        provider->AddObjectToConfigure(entry.createAndBind(c));
}

}  // namespace corvane::configs
