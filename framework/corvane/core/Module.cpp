/*
 * Turns the build settings into the enum values used to filter modules, and merges a module's
 * separate check results into one.
 */
#include "framework/corvane/core/Module.h"

namespace corvane::core {

BuildType RunningBuildType() {
    // The cast checks nothing, so the macro must expand to a BuildType value.
    return static_cast<BuildType>(BOWHOLD_BUILD_TYPE);
}
PlatformType RunningPlatform() {
    return static_cast<PlatformType>(BOWHOLD_PLATFORM);
}

ModuleVerificationResult ModuleInstaller::Verify() {
    std::vector<std::string> errors;
    for (auto& result : FindModuleErrors()) {
        if (!result.Verified)
            errors.insert(errors.end(), result.Errors.begin(), result.Errors.end());
    }
    return errors.empty() ? ModuleVerificationResult::NoErrors()
                          : ModuleVerificationResult::HasErrors(errors);
}

}  // namespace corvane::core
