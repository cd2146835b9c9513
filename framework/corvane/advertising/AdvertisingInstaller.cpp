/*
 * Binds the advertising services into the container and declares their signals on the bus. The
 * main installer does not bind an `IAdProvider`, which `Advertiser` needs, so a provider installer
 * such as the second one here has to accompany it.
 */
#include "framework/corvane/advertising/AdvertisingInstaller.h"

#include "engine/di/SignalBus.h"
#include "framework/corvane/advertising/AdCapping.h"
#include "framework/corvane/advertising/AdDisabler.h"
#include "framework/corvane/advertising/AdSignals.h"
#include "framework/corvane/advertising/AdsInfoProvider.h"
#include "framework/corvane/advertising/Advertiser.h"
#include "framework/corvane/advertising/InterstitialsAvailabilityController.h"
#include "framework/corvane/advertising/NoAdsProvider.h"
#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "framework/corvane/sound/ISounds.h"

namespace corvane::advertising {

void AdvertisingInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    c.BindInterfacesAndSelfTo<Advertiser>().AsSingle();
    c.Bind<ITimeProvider>().To<TimeProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<AdDisabler>().AsSingle();
    // Must be a single instance: `Advertiser` writes the watches and `AdCapping` reads them, so
    // separate copies would leave capping with an empty history.
    c.Bind<IAdsInfoProvider>().To<AdsInfoProvider>().AsSingle();
    c.Bind<IAdCapping>().To<AdCapping>().AsSingle();
    c.BindInterfacesAndSelfTo<InterstitialsAvailabilityController>().AsSingle();
    // Resolved on the spot, so the bus has to be bound before this installer runs.
    auto& bus = *c.Resolve<engine::SignalBus>();
    // The declarations match the structs in AdSignals.h; a signal added there belongs here too.
    bus.DeclareSignal<RewardedAdRequested>();
    bus.DeclareSignal<RewardedAdStarted>();
    bus.DeclareSignal<RewardedAdWatched>();
    bus.DeclareSignal<InterstitialAdRequested>();
    bus.DeclareSignal<InterstitialAdStarted>();
    bus.DeclareSignal<InterstitialAdWatched>();
    bus.DeclareSignal<BannerRequested>();
    bus.DeclareSignal<BannerStarted>();
    bus.DeclareSignal<BannerWatched>();
}

void NoAdsProviderInstaller::InstallBindings() {
    GetContainer().BindInterfacesAndSelfTo<NoAdsProvider>().AsSingle();
}

}  // namespace corvane::advertising
