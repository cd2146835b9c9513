#pragma once

#include <string>
#include <utility>

#include "framework/corvane/analytics/EventParameters.h"

namespace corvane::analytics {

/// Builds event parameters in the order they are added:
/// `Parameters().Add("level", 3).Add("result", "Win").Values()`.
class Parameters {
public:
    /// Throws `std::invalid_argument` when `key` was added before: a second value would be
    /// lost on every platform that keys by name. One overload per value kind, so a literal 0
    /// stays an int and a literal text never turns into a bool.
    Parameters& Add(std::string key, int value) { return AddValue(std::move(key), value); }
    Parameters& Add(std::string key, float value) { return AddValue(std::move(key), value); }
    Parameters& Add(std::string key, bool value) { return AddValue(std::move(key), value); }
    Parameters& Add(std::string key, std::string value) {
        return AddValue(std::move(key), std::move(value));
    }
    Parameters& Add(std::string key, const char* value) {
        return AddValue(std::move(key), std::string(value));
    }
    /// Appends every pair of `other` under the same rule.
    Parameters& AddAll(const Parameters& other);

    const EventParameters& Values() const { return values_; }

private:
    Parameters& AddValue(std::string key, ParameterValue value);

    EventParameters values_;
};

}  // namespace corvane::analytics
