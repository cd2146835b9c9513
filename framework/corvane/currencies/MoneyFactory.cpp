/*
 * Keeps currencies in two maps, by class and by name, that point at the same instances, and turns
 * a lookup in either into Money. Registration has to come first, since each failed lookup ends in
 * the error that lists the known names.
 */
#include "framework/corvane/currencies/MoneyFactory.h"

#include "framework/corvane/currencies/CurrencyErrors.h"

namespace corvane::currencies {

Money MoneyFactory::Create(const ICurrencyType& currency, Amount amount) const {
    // The class is looked up by its dynamic type, then the addresses are compared. A second object
    // of a registered class is refused, because Money compares currencies by address.
    if (&Registered(typeid(currency)) != &currency)
        throw CurrencyError(
            "You should only use the reference to ICurrencyType provided by SingleInstance "
            "property.");
    return Money(currency, amount);
}

Money MoneyFactory::Create(const std::string& typeName, Amount amount) const {
    return Money(TypeOf(typeName), amount);
}

const ICurrencyType& MoneyFactory::TypeOf(const std::string& typeName) const {
    const auto found = currenciesByName.find(typeName);
    if (found == currenciesByName.end())
        ThrowNotFound();
    return *found->second;
}

void MoneyFactory::Add(std::type_index type, const ICurrencyType& instance) {
    // Both keys are tested before the first insert, so a refused currency leaves the maps and the
    // name list as they were.
    const std::string name = instance.Name();
    if (currencies.count(type) != 0 || currenciesByName.count(name) != 0)
        throw CurrencyError("The currency \"" + name +
                            "\" is registered already; register each currency class and name once");
    // Only the pointer is stored, so the instance must outlive the factory.
    currencies.emplace(type, &instance);
    currenciesByName.emplace(name, &instance);
    names_.push_back(name);
}

const ICurrencyType& MoneyFactory::Registered(std::type_index type) const {
    const auto found = currencies.find(type);
    if (found == currencies.end())
        ThrowNotFound();
    return *found->second;
}

void MoneyFactory::ThrowNotFound() const {
    std::string message = "No such currency found. Try these: ";
    // With gold and gems registered in that order, the list reads "gold", "gems".
    for (size_t i = 0; i < names_.size(); ++i)
        message += (i == 0 ? "\"" : ", \"") + names_[i] + "\"";
    throw CurrencyNotFoundError(message + ", or add new currency using Register method.");
}

}  // namespace corvane::currencies
