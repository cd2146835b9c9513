/*
 * Registers the framework's config classes by type; a further framework class needs its own
 * Register line in this function.
 */
#include "framework/corvane/configs/Registration.h"

#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/configs/WalletConfig.h"

namespace corvane::configs {

void RegisterFrameworkConfigs() {
    auto& registry = AutoConfigurableRegistry::Program();
    registry.Register<WalletConfig>();
    registry.Register<InterstitialConfig>();
}

}  // namespace corvane::configs
