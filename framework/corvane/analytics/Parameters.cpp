/*
 * Appends event parameters and refuses a repeated key by scanning the pairs already held.
 */
#include "framework/corvane/analytics/Parameters.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::analytics {

Parameters& Parameters::AddValue(std::string key, ParameterValue value) {
    auto same = [&](const auto& pair) { return pair.first == key; };
    if (std::any_of(values_.begin(), values_.end(), same))
        throw std::invalid_argument("Event parameter '" + key + "' added twice");
    values_.emplace_back(std::move(key), std::move(value));
    return *this;
}

Parameters& Parameters::AddAll(const Parameters& other) {
    // Pairs go in one by one, so when a duplicate throws, the pairs before it have already been
    // added.
    for (const auto& [key, value] : other.values_)
        AddValue(key, value);
    return *this;
}

}  // namespace corvane::analytics
