#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"

namespace corvane::configs {

struct PlacementsCappingSetup {
    std::vector<std::string> PlacementsGroup;
    /// Seconds.
    float TimeCapping = 0.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("PlacementsGroup", &PlacementsCappingSetup::PlacementsGroup, engine::SafeId{});
        f.Field("TimeCapping", &PlacementsCappingSetup::TimeCapping, engine::NonNegative{});
    }
};

struct GeneralInterstitialConfig {
    bool InterstitialsEnabled = true;
    /// First level at which interstitials may show.
    int LevelToShowAd = 0;
    /// Seconds since the last ad of any placement.
    float GlobalTimeCapping = 0.0f;
    std::vector<PlacementsCappingSetup> SpecificCappings;

    template <typename F>
    static void Describe(F& f) {
        f.Field("InterstitialsEnabled", &GeneralInterstitialConfig::InterstitialsEnabled);
        f.Field("LevelToShowAd", &GeneralInterstitialConfig::LevelToShowAd, engine::NonNegative{});
        f.Field("GlobalTimeCapping", &GeneralInterstitialConfig::GlobalTimeCapping,
                engine::NonNegative{});
        f.Field("SpecificCappings", &GeneralInterstitialConfig::SpecificCappings);
    }
};

/// Config class: interstitial rules, key "interstitial". After filling it announces
/// `InterstitialsEnabled` as the default availability through `defaultAvailabilityApplied`
/// (the advertising module applies it).
class InterstitialConfig : public IPostProcessable {
public:
    GeneralInterstitialConfig General;
    engine::Event<bool> defaultAvailabilityApplied;

    static void DescribeConfig(ConfigProperties<InterstitialConfig>& p) {
        p.Property("General", &InterstitialConfig::General, ConfigJsonProperty("interstitial"));
    }
    void PostProcess() override { defaultAvailabilityApplied.Invoke(General.InterstitialsEnabled); }
};

}  // namespace corvane::configs
