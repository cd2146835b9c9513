/*
 * Carries the data of each stage of an ad: Requested goes out before the provider is asked to
 * show, Started right after that call, and Watched at the end.
 */
#pragma once

#include <string>

#include "framework/corvane/advertising/AdTypes.h"

namespace corvane::advertising {

// Signals of the advertising module, fired by the `Advertiser` for analytics.

struct RewardedAdRequested {
    std::string placement;
    bool isAdAvailable = false;
};
struct RewardedAdStarted {
    std::string placement;
};
struct RewardedAdWatched {
    std::string placement;
    AdWatchResult result = AdWatchResult::NotAvailable;
};
struct InterstitialAdRequested {
    std::string placement;
    bool isAdAvailable = false;
};
struct InterstitialAdStarted {
    std::string placement;
};
struct InterstitialAdWatched {
    std::string placement;
    AdWatchResult result = AdWatchResult::NotAvailable;
};
struct BannerRequested {
    std::string placement;
    // For a banner this is false when ads are removed and true otherwise; the provider is not
    // asked.
    bool isAdAvailable = false;
};
struct BannerStarted {
    std::string placement;
};
// Has no result, since showing a banner returns none.
struct BannerWatched {
    std::string placement;
};

}  // namespace corvane::advertising
