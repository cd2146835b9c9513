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
    /// lost on every platform that keys by name.
    Parameters& Add(std::string key, ParameterValue value);
    Parameters& Add(std::string key, const char* value) {
        return Add(std::move(key), ParameterValue(std::string(value)));
    }
    /// Appends every pair of `other` under the same rule.
    Parameters& AddAll(const Parameters& other);

    const EventParameters& Values() const { return values_; }

private:
    EventParameters values_;
};

}  // namespace corvane::analytics
