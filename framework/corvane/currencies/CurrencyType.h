#pragma once

#include <string>

namespace corvane::currencies {

/// A currency, known everywhere (saves, configs, indicators) by its name.
class ICurrencyType {
public:
    virtual ~ICurrencyType() = default;
    virtual std::string Name() const = 0;
};

/// A currency of class `T`, which has one instance that stands for the currency.
template <typename T>
class ICurrencyTypeOf : public ICurrencyType {
public:
    virtual const T& SingleInstance() const = 0;
};

/// Base of every currency class. The identity of a currency is its single instance: money is in
/// the same currency only when it refers to that very object. Other objects of the class can be
/// made (to read the name) but are never accepted as the currency.
template <typename T>
class CurrencyType : public ICurrencyTypeOf<T> {
public:
    CurrencyType() = default;
    CurrencyType(const CurrencyType&) = delete;
    CurrencyType& operator=(const CurrencyType&) = delete;

    /// Made with T's parameterless constructor on first use.
    static const T& Instance() {
        static const T instance{};
        return instance;
    }

    const T& SingleInstance() const override { return Instance(); }
};

/// A placeholder currency that the game never registers.
class UnknownCurrency : public CurrencyType<UnknownCurrency> {
public:
    std::string Name() const override { return "Unknown"; }
};

}  // namespace corvane::currencies
