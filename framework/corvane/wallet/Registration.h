#pragma once

namespace corvane::wallet {

/// Registers the wallet's screen components ("CurrencyIndicator", "PriceIndicator"); idempotent.
void RegisterWalletComponents();

}  // namespace corvane::wallet
