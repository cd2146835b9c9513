#pragma once

#include "framework/corvane/currencies/Amount.h"
#include "framework/corvane/currencies/CurrencyType.h"

namespace corvane::currencies {

class IHasAmount {
public:
    virtual ~IHasAmount() = default;
    virtual currencies::Amount Amount() const = 0;
};

/// An amount of one currency; `Type` refers to the currency's single instance, which outlives it.
class Money : public IHasAmount {
public:
    Money(const ICurrencyType& type, currencies::Amount amount)
        : type_(&type), moneyAmount(amount) {}

    const ICurrencyType& Type() const { return *type_; }
    currencies::Amount Amount() const override { return moneyAmount; }

    /// The sum in the shared currency; throws CurrencyError when `other` is in another currency.
    Money AddSame(const Money& other) const;

private:
    const ICurrencyType* type_;
    currencies::Amount moneyAmount;
};

class IHasPrice {
public:
    virtual ~IHasPrice() = default;
    virtual Money Price() const = 0;
};

}  // namespace corvane::currencies
