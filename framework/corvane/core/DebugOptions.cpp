/*
 * Keeps toggles and ranged values in two separate lists that one pair of lookup templates searches
 * by name. Adding checks the name against both lists, while reading and changing search only the
 * list of the matching kind, so a toggle's name passed to GetValue counts as unknown. A change is
 * stored first and then reported through the option's callback before the call returns.
 */
#include "framework/corvane/core/DebugOptions.h"

#include <stdexcept>

#include "engine/resources/FieldChecks.h"

namespace corvane::core {

namespace {
std::string RangeText(float min, float max) {
    return engine::detail::NumberText(min) + " to " + engine::detail::NumberText(max);
}
bool InRange(float value, float min, float max) {
    return value >= min && value <= max;  // false for not a number
}

/// The option named `name` in `options` (toggles or values), or null.
template <typename Options>
auto* Find(Options& options, const std::string& name) {
    for (auto& option : options) {
        if (option.name == name)
            return &option;
    }
    // Both returns must deduce the same pointer type, hence the cast; decltype doesn't evaluate
    // front(), so an empty list is fine.
    return static_cast<decltype(&options.front())>(nullptr);
}

template <typename Options>
auto& Require(Options& options, const std::string& name) {
    if (auto* option = Find(options, name))
        return *option;
    throw std::out_of_range("No debug option " + name);
}
}  // namespace

bool DebugOptions::Has(const std::string& name) const {
    return Find(toggles_, name) != nullptr || Find(values_, name) != nullptr;
}

void DebugOptions::RequireFree(const std::string& name) const {
    if (Has(name))
        throw std::logic_error("Debug option added twice: " + name);
}

void DebugOptions::AddToggle(std::string name, bool initial, std::function<void(bool)> onChanged) {
    RequireFree(name);
    toggles_.push_back({std::move(name), initial, std::move(onChanged)});
}

void DebugOptions::AddValue(std::string name, float initial, float min, float max,
                            std::function<void(float)> onChanged) {
    RequireFree(name);
    // Negated so that a NaN bound, which makes the comparison false, is refused as well; equal
    // bounds pass and allow a single value.
    if (!(min <= max))
        throw std::invalid_argument("Debug option " + name + " has an empty range " +
                                    RangeText(min, max));
    // Both ends belong to the range: for 0 to 1, a start of 1 is accepted and 1.5 throws.
    if (!InRange(initial, min, max)) {
        throw std::invalid_argument("Debug option " + name + " starts at " +
                                    engine::detail::NumberText(initial) + ", outside " +
                                    RangeText(min, max));
    }
    // The name is moved only here because the error messages above still read it.
    values_.push_back({std::move(name), initial, min, max, std::move(onChanged)});
}

bool DebugOptions::Get(const std::string& name) const {
    return Require(toggles_, name).value;
}

void DebugOptions::Set(const std::string& name, bool value) {
    Toggle& toggle = Require(toggles_, name);
    // Stored before the callback runs, so a callback that calls Get sees the new value.
    toggle.value = value;
    if (toggle.onChanged)
        toggle.onChanged(value);
}

float DebugOptions::GetValue(const std::string& name) const {
    return Require(values_, name).value;
}

void DebugOptions::SetValue(const std::string& name, float value) {
    Value& option = Require(values_, name);
    if (!InRange(value, option.min, option.max)) {
        throw std::out_of_range("Debug option " + name + " takes " +
                                RangeText(option.min, option.max) + ", not " +
                                engine::detail::NumberText(value));
    }
    option.value = value;
    // The callback is optional; calling an empty std::function would throw std::bad_function_call.
    if (option.onChanged)
        option.onChanged(value);
}

}  // namespace corvane::core
