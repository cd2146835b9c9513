/*
 * Turns mediation settings into readable problem messages. A null pointer gives one message and
 * ends the check; otherwise the key and the three Android ad units are tested in turn, so several
 * messages can come back together.
 */
#include "framework/corvane/advertising/providers/MediationSettingsCheck.h"

#include "framework/corvane/advertising/providers/MediationSettings.h"

namespace corvane::advertising {

std::vector<std::string> MediationSettingsProblems(const MediationSettings* settings) {
    if (settings == nullptr)
        return {std::string("Mediation settings are missing at ") + MediationSettingsPath};
    std::vector<std::string> problems;
    if (settings->SdkKey.empty())
        problems.push_back("No sdk key is provided");
    struct Unit {
        const char* format;
        const std::string& id;
    };
    const MediationAdUnits& units = settings->android;
    for (Unit unit : {Unit{"interstitial", units.interstitial}, Unit{"reward", units.rewarded},
                      Unit{"banner", units.banner}}) {
        // Compares the text, not the pointer, so an untouched default is caught.
        if (unit.id.empty() || unit.id == DummyAdUnitId)
            problems.push_back(std::string("The ") + unit.format + " ad unit id is not set, " +
                               unit.format + " ads will not work properly");
    }
    return problems;
}

}  // namespace corvane::advertising
