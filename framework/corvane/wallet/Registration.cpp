/*
 * Makes the wallet's two label components known to the global component registry under text names.
 */
#include "framework/corvane/wallet/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/core/IGameStartedAwaiter.h"
#include "framework/corvane/wallet/CurrencyIndicator.h"
#include "framework/corvane/wallet/PriceIndicator.h"
#include "framework/corvane/wallet/Wallet.h"

namespace corvane::wallet {

void RegisterWalletComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The names are literals, independent of the class names, so the two can change separately.
    registry.Register<CurrencyIndicator>("CurrencyIndicator");
    registry.Register<PriceIndicator>("PriceIndicator");
}

}  // namespace corvane::wallet
