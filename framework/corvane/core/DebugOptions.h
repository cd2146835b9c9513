#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane::core {

/// Named runtime switches and sliders of the debug tools. The debug panel lists and changes
/// them; modules add theirs when they start. Toggle and value names share one namespace.
class DebugOptions {
public:
    struct Toggle {
        std::string name;
        bool value = false;
        /// Called with the new value on every `Set`, also when it does not change.
        std::function<void(bool)> onChanged;
    };

    /// A number picked from `min` to `max` (a slider).
    struct Value {
        std::string name;
        float value = 0.0f;
        float min = 0.0f;
        float max = 1.0f;
        /// Called with the new value on every accepted `SetValue`.
        std::function<void(float)> onChanged;
    };

    /// Throws `std::logic_error` when `name` is taken.
    void AddToggle(std::string name, bool initial, std::function<void(bool)> onChanged);
    /// Throws `std::logic_error` when `name` is taken, `std::invalid_argument` when the range
    /// is empty or `initial` lies outside it. `onChanged` is not called for `initial`.
    void AddValue(std::string name, float initial, float min, float max,
                  std::function<void(float)> onChanged);
    bool Has(const std::string& name) const;
    /// Throws `std::out_of_range` for an unknown name.
    bool Get(const std::string& name) const;
    void Set(const std::string& name, bool value);
    /// Throws `std::out_of_range` for an unknown name.
    float GetValue(const std::string& name) const;
    /// Throws `std::out_of_range` for an unknown name or a value outside the option's range
    /// (not a number included); the option then keeps its value.
    void SetValue(const std::string& name, float value);
    const std::vector<Toggle>& Toggles() const { return toggles_; }
    const std::vector<Value>& Values() const { return values_; }

private:
    void RequireFree(const std::string& name) const;

    std::vector<Toggle> toggles_;
    std::vector<Value> values_;
};

}  // namespace corvane::core
