/*
 * Adds two amounts of one currency into a new Money and leaves both operands unchanged.
 */
#include "framework/corvane/currencies/Money.h"

#include "framework/corvane/currencies/CurrencyErrors.h"

namespace corvane::currencies {

Money Money::AddSame(const Money& other) const {
    // Compares addresses, so a currency matches only its own instance.
    if (type_ != other.type_)
        throw CurrencyError("Cannot add money in " + other.Type().Name() + " to money in " +
                            Type().Name() + "; only amounts of one currency add up");
    return Money(*type_, moneyAmount + other.moneyAmount);
}

}  // namespace corvane::currencies
