#pragma once

#include <stdexcept>

namespace corvane::currencies {

/// An amount that is not a finite number, does not fit the requested type, or is compared with
/// something that is not an amount.
class AmountError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A currency name or class that no one registered with the money factory.
class CurrencyNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Misuse of currencies: a registration repeated, a currency object other than the single
/// instance, money of two currencies added together, no factory published.
class CurrencyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corvane::currencies
