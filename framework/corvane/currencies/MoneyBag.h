#pragma once

#include <initializer_list>
#include <typeinfo>
#include <vector>

#include "framework/corvane/currencies/Money.h"

namespace corvane::currencies {

/// An ordered list of money; one built only through Add holds one entry per currency.
class MoneyBag {
public:
    MoneyBag(std::initializer_list<Money> money) : entries_(money) {}
    explicit MoneyBag(std::vector<Money> money = {}) : entries_(std::move(money)) {}

    /// Adds to the first entry in the same currency, or appends a new entry.
    void Add(const Money& money);

    template <typename T>
    bool Has() const {
        return FirstOf<T>() != nullptr;
    }

    /// Whether the first entry of currency class `T` holds at least `amount`.
    template <typename T>
    bool Has(Amount amount) const {
        const Money* entry = FirstOf<T>();
        return entry != nullptr && entry->Amount() >= amount;
    }

    const std::vector<Money>& Entries() const { return entries_; }

private:
    template <typename T>
    const Money* FirstOf() const {
        for (const Money& entry : entries_) {
            const auto& type = entry.Type();
            if (typeid(type) == typeid(T))
                return &entry;
        }
        return nullptr;
    }

    std::vector<Money> entries_;
};

}  // namespace corvane::currencies
