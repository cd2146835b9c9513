/*
 * Checks interstitial settings from the outside in, general limits first and then each capping
 * entry.
 */
#include "framework/corvane/configs/InterstitialConfig.h"

#include "framework/corvane/configs/ConfigChecks.h"

namespace corvane::configs {

// An empty group runs no id check, but its time is still checked. The path text is the same for
// each entry.
void PlacementsCappingSetup::Validate() const {
    for (const std::string& placement : PlacementsGroup)
        ConfigChecks::Id(placement, "interstitial.SpecificCappings.PlacementsGroup");
    ConfigChecks::Amount(TimeCapping, "interstitial.SpecificCappings.TimeCapping");
}

void GeneralInterstitialConfig::Validate() const {
    ConfigChecks::Count(LevelToShowAd, "interstitial.LevelToShowAd");
    ConfigChecks::Amount(GlobalTimeCapping, "interstitial.GlobalTimeCapping");
    for (const auto& capping : SpecificCappings)
        capping.Validate();
}

}  // namespace corvane::configs
