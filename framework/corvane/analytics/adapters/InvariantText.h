#pragma once

#include <string>

namespace corvane::analytics::adapters {

/// `amount` as plain decimal text: point as separator, no grouping, no exponent, the fewest
/// digits that read back as the same value ("4.99", "1000"). Throws `std::invalid_argument`
/// for infinities and NaN, which no service takes as an amount.
std::string DecimalText(double amount);

}  // namespace corvane::analytics::adapters
