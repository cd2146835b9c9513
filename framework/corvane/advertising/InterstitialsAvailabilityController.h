#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "framework/corvane/configs/InterstitialConfig.h"

namespace corvane::advertising {

class IInterstitialsAvailabilityController {
public:
    virtual ~IInterstitialsAvailabilityController() = default;
    /// The debug switch.
    virtual void Toggle(bool isAvailable) = 0;
    /// The configured default ("InterstitialsEnabled").
    virtual void ApplyDefault(bool isAvailable) = 0;
};

class IInterstitialsAvailabilityProvider {
public:
    virtual ~IInterstitialsAvailabilityProvider() = default;
    virtual bool IsAvailable() const = 0;
};

/// The run's interstitial switch; off until the configs or the debug option set it.
class InterstitialsAvailabilityController : public IInterstitialsAvailabilityController,
                                            public IInterstitialsAvailabilityProvider {
public:
    using Interfaces = engine::InterfaceList<IInterstitialsAvailabilityController,
                                             IInterstitialsAvailabilityProvider>;

    /// Takes the configured default now and again whenever the configs are applied.
    void Inject(std::shared_ptr<configs::InterstitialConfig> config) {
        config_ = std::move(config);
        ApplyDefault(config_->General.InterstitialsEnabled);
        applied_ = config_->defaultAvailabilityApplied.Subscribe(
            [this](bool enabled) { ApplyDefault(enabled); });
    }
    void Toggle(bool isAvailable) override { available_ = isAvailable; }
    void ApplyDefault(bool isAvailable) override { available_ = isAvailable; }
    bool IsAvailable() const override { return available_; }

private:
    bool available_ = false;
    std::shared_ptr<configs::InterstitialConfig> config_;
    engine::Subscription applied_;
};

}  // namespace corvane::advertising
