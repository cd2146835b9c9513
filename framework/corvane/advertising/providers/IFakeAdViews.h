#pragma once

#include <string>

#include "engine/async/Task.h"

namespace corvane::advertising {

/// The placeholder ad window and banner panel of development builds.
class IFakeAdViews {
public:
    virtual ~IFakeAdViews() = default;
    /// Opens the ad window naming `placement`, with the reward marker for rewarded ads. Completes
    /// true when the player chose "watch", false for "cancel"; the window is closed by then.
    virtual engine::Task<bool> OpenAd(const std::string& placement, bool rewarded) = 0;
    /// Answers an open ad window "cancel"; nothing when none is open.
    virtual void CancelAd() = 0;
    virtual void SetBannerVisible(bool visible) = 0;
};

}  // namespace corvane::advertising
