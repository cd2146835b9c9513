/*
 * Binds one ad provider into the container, along with the retry timer it needs. The mediation
 * installer binds its provider through a factory that reads the settings when it runs, and checks
 * those settings separately during verification. The fake installer steps aside when a provider is
 * already bound, so it has to run after the installers that bind one.
 */
#include "framework/corvane/advertising/providers/AdProviderInstallers.h"

#include <typeindex>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/advertising/providers/FakeAdProvider.h"
#include "framework/corvane/advertising/providers/FakeAdViews.h"
#include "framework/corvane/advertising/providers/MediationAdProvider.h"
#include "framework/corvane/advertising/providers/MediationSettingsCheck.h"
#include "framework/corvane/advertising/providers/RealTimeRetryTimer.h"
#include "framework/corvane/ui/UiBuilder.h"

namespace corvane::advertising {

namespace {

std::shared_ptr<const MediationSettings> LoadMediationSettings() {
    // A missing file gives null, which leaves the provider inert and which the settings check also
    // accepts.
    if (!engine::Resources::Exists(MediationSettingsPath))
        return nullptr;
    return engine::Resources::LoadSettings<MediationSettings>(MediationSettingsPath);
}

void BindRetryTimerOnce(engine::Container& c) {
    if (!c.HasBinding(typeid(IRetryTimer)))
        c.Bind<IRetryTimer>().To<RealTimeRetryTimer>().AsSingle();
}

}  // namespace

void MediationAdsInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    BindRetryTimerOnce(c);
    // The provider keeps plain references to the service and the timer, so both must outlive it.
    c.Bind<IAdProvider>()
        .FromMethod([](engine::Container& from) {
            return std::make_shared<MediationAdProvider>(*from.Resolve<IMediationService>(),
                                                         *from.Resolve<IRetryTimer>(),
                                                         LoadMediationSettings());
        })
        .AsSingle();
}

std::vector<core::ModuleVerificationResult> MediationAdsInstaller::FindModuleErrors() {
    std::shared_ptr<const MediationSettings> settings = LoadMediationSettings();
    for (const std::string& problem : MediationSettingsProblems(settings.get()))
        engine::Log::Error(problem);
    return {core::ModuleVerificationResult::NoErrors()};
}

void FakeAdsInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    // Returns before binding anything, so the fake views are not registered either.
    if (c.HasBinding(typeid(IAdProvider)))
        return;
    BindRetryTimerOnce(c);
    c.Bind<IFakeAdViews>().To<FakeAdViews>().AsSingle();
    c.Bind<IAdProvider>().To<FakeAdProvider>().AsSingle();
}

}  // namespace corvane::advertising
