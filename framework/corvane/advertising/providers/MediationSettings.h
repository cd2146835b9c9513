#pragma once

#include <string>

#include "engine/resources/Fields.h"

namespace corvane::advertising {

/// Placeholder id of an ad unit not set up yet.
inline constexpr const char* DummyAdUnitId = "replace_dummy_id";

/// Ad units of one platform.
struct MediationAdUnits {
    std::string interstitial = DummyAdUnitId;
    std::string rewarded = DummyAdUnitId;
    std::string banner = DummyAdUnitId;

    template <typename F>
    static void Describe(F& f) {
        f.Field("interstitial", &MediationAdUnits::interstitial);
        f.Field("rewarded", &MediationAdUnits::rewarded);
        f.Field("banner", &MediationAdUnits::banner);
    }
};

/// Key and ad units of the mediation service; this build uses the Android units.
struct MediationSettings {
    std::string SdkKey;
    MediationAdUnits ios;
    MediationAdUnits android;

    template <typename F>
    static void Describe(F& f) {
        f.Field("SdkKey", &MediationSettings::SdkKey);
        f.Field("ios", &MediationSettings::ios);
        f.Field("android", &MediationSettings::android);
    }
};

}  // namespace corvane::advertising
