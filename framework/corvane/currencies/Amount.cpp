/*
 * Validates, compares and formats amounts and converts them to integers. Text takes one of two
 * paths: values below 1000 lose their fraction, while larger ones are divided by 1000 until they
 * fit a suffix and are rounded to two decimals.
 */
#include "framework/corvane/currencies/Amount.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "framework/corvane/currencies/CurrencyErrors.h"

namespace corvane::currencies {

namespace {

double RoundHalfToEven(double x) {
    const double rounded = std::round(x);
    // std::round takes halves away from zero, so exact halves are redone at half scale: 2.5 gives
    // 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return rounded;
}

/// Truncated integer digits, no grouping; adding 0.0 turns -0 into 0.
std::string IntegerDigits(double x) {
    // Large enough for any finite double, whose integer part has at most 309 digits, plus sign and
    // terminator.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(x) + 0.0);
    return text;
}

std::string Scaled(double x, const std::locale& culture) {
    size_t power = 0;
    double scaled = x;
    // Tests the rounded value, so 999,600 goes past 999.6k to 0.9996 and prints as 1.00M.
    while (RoundHalfToEven(scaled) >= 1000.0) {
        ++power;
        scaled /= 1000.0;
    }
    if (power >= Amount::Postfixes.size())
        return "Infinity";
    std::ostringstream text;
    text.imbue(culture);
    text.setf(std::ios::fixed);
    text.precision(2);
    // Rounded before streaming: 12,345,678 scales to 12.345678, 1234.5678 rounds to 1235, and the
    // text is 12.35M.
    text << RoundHalfToEven(scaled * 100.0) / 100.0 << Amount::Postfixes[power];
    return text.str();
}

}  // namespace

Amount::Amount(double number) : value(number) {
    if (!std::isfinite(number))
        throw AmountError("An amount must be a finite number, got " + std::to_string(number) +
                          "; check the value or the calculation that produced it");
}

bool Amount::Equals(const std::any& other) const {
    const auto* amount = std::any_cast<Amount>(&other);
    return amount != nullptr && Equals(*amount);
}

int Amount::CompareTo(Amount other) const {
    if (value < other.value)
        return -1;
    return value > other.value ? 1 : 0;
}

int Amount::CompareTo(const std::any& other) const {
    if (!other.has_value())
        return 1;
    const auto* amount = std::any_cast<Amount>(&other);
    if (amount == nullptr)
        throw AmountError("Object must be of type Amount");
    return CompareTo(*amount);
}

std::string Amount::ToString() const {
    return ToString(std::locale());
}

std::string Amount::ToString(const std::locale& culture) const {
    // Negative amounts take this path whatever their size, so -5000 stays -5000.
    if (value < 1000.0)
        return IntegerDigits(value);
    return Scaled(value, culture);
}

int32_t AmountExt::ToInt(Amount amount) {
    const double truncated = std::trunc(amount.value);
    // Compared after truncation, so 2147483647.9 still fits; a double holds both limits exactly.
    if (truncated < std::numeric_limits<int32_t>::min() ||
        truncated > std::numeric_limits<int32_t>::max())
        throw AmountError("The amount " + IntegerDigits(amount.value) +
                          " does not fit a 32-bit integer");
    return static_cast<int32_t>(truncated);
}

}  // namespace corvane::currencies
