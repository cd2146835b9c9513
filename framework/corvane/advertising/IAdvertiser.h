#pragma once

#include "framework/corvane/advertising/IAdEventTracker.h"

namespace corvane::advertising {

/// The game's single entry point for ads. Adds the level rule for interstitials.
class IAdvertiser : public IAdEventTracker {
public:
    using IAdEventTracker::HasInterstitialAndNotCapped;
    /// False below the configured first level for interstitials; otherwise as the one-argument
    /// form.
    virtual bool HasInterstitialAndNotCapped(const std::string& placement, int level) const = 0;
};

}  // namespace corvane::advertising
