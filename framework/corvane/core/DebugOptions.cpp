#include "framework/corvane/core/DebugOptions.h"

#include <stdexcept>

namespace corvane::core {

void DebugOptions::AddToggle(std::string name, bool initial, std::function<void(bool)> onChanged) {
    if (Has(name))
        throw std::logic_error("Debug option added twice: " + name);
    toggles_.push_back({std::move(name), initial, std::move(onChanged)});
}

const DebugOptions::Toggle* DebugOptions::Find(const std::string& name) const {
    for (const auto& toggle : toggles_) {
        if (toggle.name == name)
            return &toggle;
    }
    return nullptr;
}

DebugOptions::Toggle& DebugOptions::Require(const std::string& name) {
    for (auto& toggle : toggles_) {
        if (toggle.name == name)
            return toggle;
    }
    throw std::out_of_range("No debug option " + name);
}

bool DebugOptions::Get(const std::string& name) const {
    const Toggle* toggle = Find(name);
    if (toggle == nullptr)
        throw std::out_of_range("No debug option " + name);
    return toggle->value;
}

void DebugOptions::Set(const std::string& name, bool value) {
    Toggle& toggle = Require(name);
    toggle.value = value;
    if (toggle.onChanged)
        toggle.onChanged(value);
}

}  // namespace corvane::core
