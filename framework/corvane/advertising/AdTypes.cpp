/*
 * Classifies ad outcomes and turns the ad enums into fixed strings. The switches have no default
 * case, so a compiler that checks enum coverage can point out a new enumerator without a name.
 */
#include "framework/corvane/advertising/AdTypes.h"

namespace corvane::advertising {

bool IsWatched(AdWatchResult result) {
    return result == AdWatchResult::Watched || result == AdWatchResult::Clicked;
}

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* ToString(AdWatchResult result) {
    switch (result) {
        case AdWatchResult::Watched:
            return "Watched";
        case AdWatchResult::Closed:
            return "Closed";
        case AdWatchResult::NotAvailable:
            return "NotAvailable";
        case AdWatchResult::Disabled:
            return "Disabled";
        case AdWatchResult::NotTimeForAd:
            return "NotTimeForAd";
        case AdWatchResult::OnCooldown:
            return "OnCooldown";
        case AdWatchResult::Clicked:
            return "Clicked";
    }
    // Reached only by a value outside the enum, such as 7 cast to `AdWatchResult`.
    return "Unknown";
}

const char* ToShortName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "inter";
        case AdFormat::Rewarded:
            return "reward";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Mrec:
            return "mrec";
    }
    return "unknown";
}

}  // namespace corvane::advertising
