#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane::core {

/// Named runtime switches of the debug tools. The debug panel lists and flips them; modules
/// add theirs when they start.
class DebugOptions {
public:
    struct Toggle {
        std::string name;
        bool value = false;
        /// Called with the new value on every `Set`, also when it does not change.
        std::function<void(bool)> onChanged;
    };

    /// Throws `std::logic_error` when `name` is taken.
    void AddToggle(std::string name, bool initial, std::function<void(bool)> onChanged);
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    /// Throws `std::out_of_range` for an unknown name.
    bool Get(const std::string& name) const;
    void Set(const std::string& name, bool value);
    const std::vector<Toggle>& Toggles() const { return toggles_; }

private:
    const Toggle* Find(const std::string& name) const;
    Toggle& Require(const std::string& name);

    std::vector<Toggle> toggles_;
};

}  // namespace corvane::core
