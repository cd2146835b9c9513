#pragma once

namespace corvane::configs {

/// Adds the framework's config classes (wallet, interstitial) to the program's table.
void RegisterFrameworkConfigs();

}  // namespace corvane::configs
