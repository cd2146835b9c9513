/*
 * Formats a finite amount as text with to_chars, which ignores the locale.
 */
#include "framework/corvane/analytics/adapters/InvariantText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace corvane::analytics::adapters {

std::string DecimalText(double amount) {
    if (!std::isfinite(amount))
        throw std::invalid_argument("An amount must be a finite number, not " +
                                    std::to_string(amount));
    // The longest finite double needs under 330 characters in fixed form, so the conversion cannot
    // run out of room.
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

}  // namespace corvane::analytics::adapters
