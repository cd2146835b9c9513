/*
 * Offers a yes or no answer on whether a placement is capped, with an implementation based on
 * elapsed time. It owns neither the history nor the config but shares both, so later watches and
 * config changes show up in the next answer.
 */
#pragma once

#include <memory>
#include <string>

namespace corvane::configs {
class InterstitialConfig;
}

namespace corvane::advertising {

class IAdsInfoProvider;

class IAdCapping {
public:
    virtual ~IAdCapping() = default;
    virtual bool IsCapped(const std::string& placement) const = 0;
};

/// Interstitial capping by time: a placement's groups first, then the global time.
class AdCapping : public IAdCapping {
public:
    // Must run before `IsCapped`, which dereferences both pointers.
    void Inject(std::shared_ptr<IAdsInfoProvider> info,
                std::shared_ptr<configs::InterstitialConfig> config) {
        info_ = std::move(info);
        config_ = std::move(config);
    }

    bool IsCapped(const std::string& placement) const override;

private:
    bool IsCappedBySpecific(const std::string& placement) const;
    bool IsCappedByGlobal() const;

    std::shared_ptr<IAdsInfoProvider> info_;
    std::shared_ptr<configs::InterstitialConfig> config_;
};

}  // namespace corvane::advertising
