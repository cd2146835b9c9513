#pragma once

#include "framework/corvane/currencies/MoneyFactory.h"

namespace corvane::currencies {

/// Static access to the application's money factory, which the wallet module publishes.
class MoneyExt {
public:
    /// Throws CurrencyError when no factory is published.
    static const MoneyFactory& Factory();
    /// `factory` is not owned and must outlive its publication; nullptr withdraws it.
    static void SetFactory(const MoneyFactory* factory) { factory_ = factory; }
    /// The published factory, or nullptr.
    static const MoneyFactory* Published() { return factory_; }

    template <typename T>
    static Money Of(Amount amount) {
        return Factory().Create<T>(amount);
    }
    static Money Of(Amount amount, const ICurrencyType& currency) {
        return Factory().Create(currency, amount);
    }

private:
    static inline const MoneyFactory* factory_ = nullptr;
};

}  // namespace corvane::currencies
