#pragma once

#include <string>

#include "framework/corvane/advertising/IAdProvider.h"

namespace corvane::advertising {

/// One impression or loaded ad as the mediation service reports it.
struct MediationAdInfo {
    std::string adUnitId;
    std::string networkName;       ///< the ad network that served it
    std::string networkPlacement;  ///< that network's own placement id
    std::string placement;
    std::string creativeId;
    double revenue = 0.0;  ///< USD, for paid impressions
};

struct MediationError {
    int code = 0;
    std::string message;
};

/// What the mediation service calls back; every call arrives on the main thread.
class IMediationListener {
public:
    virtual ~IMediationListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnLoaded(AdFormat format, const MediationAdInfo& info) = 0;
    virtual void OnLoadFailed(AdFormat format, const std::string& adUnitId,
                              const MediationError& error) = 0;
    virtual void OnDisplayed(AdFormat format, const MediationAdInfo& info) = 0;
    virtual void OnDisplayFailed(AdFormat format, const MediationAdInfo& info,
                                 const MediationError& error) = 0;
    virtual void OnClicked(AdFormat format, const MediationAdInfo& info) = 0;
    virtual void OnHidden(AdFormat format, const MediationAdInfo& info) = 0;
    virtual void OnRewardReceived(const MediationAdInfo& info) = 0;
    virtual void OnRevenuePaid(AdFormat format, const MediationAdInfo& info) = 0;
};

/// The narrow face of an ad-mediation service: one key, per-format load/ready/show by ad unit,
/// one banner. Formats are `Interstitial` and `Rewarded` for the full-screen calls.
class IMediationService {
public:
    virtual ~IMediationService() = default;
    /// `listener` receives every callback until `SetListener(nullptr)`.
    virtual void SetListener(IMediationListener* listener) = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) = 0;
    /// Bottom centre of the screen, fully transparent background.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    /// Two-letter code of the user's country as the service knows it; empty when unknown.
    virtual std::string CountryCode() const = 0;
};

}  // namespace corvane::advertising
