/*
 * Decides whether an interstitial placement is capped by comparing the time since past ads with
 * the limits in the config; no state is changed here.
 */
#include "framework/corvane/advertising/AdCapping.h"

#include <algorithm>
#include <chrono>

#include "framework/corvane/advertising/AdsInfoProvider.h"
#include "framework/corvane/configs/InterstitialConfig.h"

namespace corvane::advertising {

namespace {

// The comparison is strict: with a limit of 30, a span of 29.9 s is capped and one of exactly 30 s
// is not.
bool CappingSpanBelow(saves::TimeSpan since, float seconds) {
    return std::chrono::duration<double>(since).count() < static_cast<double>(seconds);
}

}  // namespace

bool AdCapping::IsCapped(const std::string& placement) const {
    return IsCappedBySpecific(placement) || IsCappedByGlobal();
}

bool AdCapping::IsCappedBySpecific(const std::string& placement) const {
    for (const auto& setup : config_->General.SpecificCappings) {
        const auto& group = setup.PlacementsGroup;
        if (std::find(group.begin(), group.end(), placement) == group.end())
            continue;
        // A watch of one member holds back the whole group: with members last watched 50 s and 10
        // s ago, the 10 s are compared. When a placement is in several groups, one capped group is
        // enough.
        saves::TimeSpan smallest = saves::TimeSpan::max();
        for (const auto& member : group)
            smallest = std::min(smallest, info_->TimeSinceLastAdWatched(member));
        if (CappingSpanBelow(smallest, setup.TimeCapping))
            return true;
    }
    return false;
}

bool AdCapping::IsCappedByGlobal() const {
    return CappingSpanBelow(info_->TimeSinceLastAdWatched(), config_->General.GlobalTimeCapping);
}

}  // namespace corvane::advertising
