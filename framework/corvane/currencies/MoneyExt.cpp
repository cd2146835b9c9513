/*
 * Hands out the published factory, testing the static pointer on each call.
 */
#include "framework/corvane/currencies/MoneyExt.h"

#include "framework/corvane/currencies/CurrencyErrors.h"

namespace corvane::currencies {

const MoneyFactory& MoneyExt::Factory() {
    // Covers both a factory not yet set and one withdrawn with nullptr.
    if (factory_ == nullptr)
        throw CurrencyError(
            "No money factory is published yet; the wallet module publishes it when its bindings "
            "are installed");
    return *factory_;
}

}  // namespace corvane::currencies
