#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/corvane/currencies/Money.h"

namespace corvane::currencies {

/// The registry through which currency names and classes become money. One per application.
class MoneyFactory {
public:
    /// Registers T's single instance under its class and its name. Throws CurrencyError when
    /// either is registered already; nothing is registered then.
    template <typename T>
    void Register() {
        const T probe{};
        Add(typeid(T), probe.SingleInstance());
    }

    /// Throws CurrencyNotFoundError when T is not registered.
    template <typename T>
    Money Create(Amount amount) const {
        return Money(Registered(typeid(T)), amount);
    }

    /// Throws CurrencyError when `currency` is not the registered single instance of its class.
    Money Create(const ICurrencyType& currency, Amount amount) const;
    Money Create(const std::string& typeName, Amount amount) const;

    /// Throws CurrencyNotFoundError, listing the registered names, for an unknown name.
    const ICurrencyType& TypeOf(const std::string& typeName) const;

private:
    void Add(std::type_index type, const ICurrencyType& instance);
    const ICurrencyType& Registered(std::type_index type) const;
    [[noreturn]] void ThrowNotFound() const;

    std::map<std::type_index, const ICurrencyType*> currencies;
    std::map<std::string, const ICurrencyType*> currenciesByName;
    std::vector<std::string> names_;  // in registration order, for the not-found message
};

}  // namespace corvane::currencies
