#pragma once

#include <string>

namespace corvane::advertising {

/// Outcome of one show request.
enum class AdWatchResult {
    Watched = 0,
    Closed = 1,
    NotAvailable = 2,
    Disabled = 3,
    NotTimeForAd = 4,
    OnCooldown = 5,
    Clicked = 6,
};

/// True for `Watched` and `Clicked`.
bool IsWatched(AdWatchResult result);
/// "Watched", "Closed", ...; "Unknown" for any other value.
const char* ToString(AdWatchResult result);

enum class AdFormat {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    Mrec = 3,
};

/// "inter", "reward", "banner", "mrec"; "unknown" for any other value.
const char* ToShortName(AdFormat format);

/// One paid impression.
struct AdRevenueInfo {
    std::string Network;
    std::string Source;
    std::string Placement;
    std::string AdNetworkPlacement;
    std::string AdUnitId;
    std::string CreativeId;
    advertising::AdFormat AdFormat = advertising::AdFormat::Interstitial;
    std::string Currency;
    double Value = 0.0;
    std::string Country;
};

/// Placement used when a caller names none.
inline constexpr const char* GenericInterstitialPlacement = "GenericInt";
inline constexpr const char* GenericRewardedPlacement = "GenericRewarded";
inline constexpr const char* BannerPlacement = "default";

}  // namespace corvane::advertising
