#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "framework/corvane/advertising/IAdvertiser.h"

namespace engine {
class SignalBus;
}
namespace corvane::configs {
class InterstitialConfig;
}
namespace corvane::core {
class IFrameRoutineProvider;
}
namespace corvane::sound {
class ISounds;
}

namespace corvane::advertising {

class IAdProvider;
class IAdCapping;
class IAdDisabler;
class IAdsInfoProvider;
class IInterstitialsAvailabilityProvider;

/// Decides whether an ad may show, shows it through the provider with the game muted, records
/// the watch and fires the module's signals.
class Advertiser : public IAdvertiser, public engine::IInitializable, public engine::IDisposable {
public:
    using Interfaces = engine::InterfaceList<IAdvertiser, IAdEventTracker>;

    struct Services {
        std::shared_ptr<IAdProvider> provider;
        std::shared_ptr<IAdCapping> capping;
        std::shared_ptr<IInterstitialsAvailabilityProvider> availability;
        std::shared_ptr<IAdsInfoProvider> info;
        std::shared_ptr<IAdDisabler> disabler;
        std::shared_ptr<sound::ISounds> sounds;
        std::shared_ptr<engine::SignalBus> bus;
        std::shared_ptr<configs::InterstitialConfig> config;
    };

    void Inject(std::shared_ptr<IAdProvider> provider, std::shared_ptr<IAdCapping> capping,
                std::shared_ptr<IInterstitialsAvailabilityProvider> availability,
                std::shared_ptr<IAdsInfoProvider> info, std::shared_ptr<IAdDisabler> disabler,
                std::shared_ptr<sound::ISounds> sounds, std::shared_ptr<engine::SignalBus> bus,
                std::shared_ptr<configs::InterstitialConfig> config,
                std::shared_ptr<core::IFrameRoutineProvider> routines);

    /// Starts the provider, forwards its events and starts the once-a-second check.
    void Initialize() override;
    void Dispose() override;
    /// One pass of the check routine: a changed rewarded availability is announced; with ads
    /// removed the banner is hidden.
    void CheckState();

    bool HasRewardedVideos() const override;
    bool HasInterstitialVideos() const override;
    bool HasRewardedVideoAndNotCapped(const std::string& placement) const override;
    bool HasInterstitialAndNotCapped(const std::string& placement) const override;
    bool HasInterstitialAndNotCapped(const std::string& placement, int level) const override;

    /// `Disabled` at once when ads are removed. Does not check capping: callers ask first.
    engine::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
    engine::Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    engine::Routine CheckRoutine();
    /// Mutes around the provider's show; unmutes however it ends.
    engine::Task<AdWatchResult> ShowMuted(bool rewarded, std::string placement);
    const Services& Checked() const;

    Services s_;
    std::shared_ptr<core::IFrameRoutineProvider> routines_;
    engine::RoutineHandle checkRoutine_;
    bool lastRewardedAvailable_ = false;
    bool started_ = false;
    engine::Subscription rewardedForward_, interstitialForward_, revenueForward_;
};

}  // namespace corvane::advertising
