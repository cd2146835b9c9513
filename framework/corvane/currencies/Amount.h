#pragma once

#include <any>
#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <locale>
#include <string>
#include <string_view>
#include <type_traits>

namespace corvane::currencies {

/// A quantity of some currency: a finite floating-point number, never rounded by arithmetic.
class Amount {
public:
    /// Suffix of the compact text form by power of 1000.
    static constexpr std::array<std::string_view, 16> Postfixes{
        "", "k", "M", "B", "T", "P", "E", "Z", "Y", "Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg"};

    Amount() = default;
    Amount(int32_t number) : value(static_cast<double>(number)) {}
    /// Throws AmountError for NaN or an infinity.
    Amount(double number);

    operator double() const { return value; }

    bool Equals(Amount other) const { return value == other.value; }
    /// False for an empty `other` or one that holds anything but an Amount.
    bool Equals(const std::any& other) const;
    /// -1, 0 or 1.
    int CompareTo(Amount other) const;
    /// 1 for an empty `other`; throws AmountError when it holds anything but an Amount.
    int CompareTo(const std::any& other) const;

    /// Compact form in the global locale's decimal mark: 999 below 1000, then 1.23k, 12.35M, ...,
    /// and "Infinity" from 10^48 on.
    std::string ToString() const;
    std::string ToString(const std::locale& culture) const;

    double value = 0.0;
};

/// Amounts and plain numbers mixed in one operation; an exact match for both operands, so these
/// operators win over the built-in ones reached through the conversion to double.
template <typename T>
concept AmountOperand = std::same_as<T, Amount> || std::is_arithmetic_v<T>;

template <typename L, typename R>
concept AmountOperands = AmountOperand<L> && AmountOperand<R> &&
    (std::same_as<L, Amount> || std::same_as<R, Amount>);

template <typename L, typename R>
requires AmountOperands<L, R> Amount operator+(L left, R right) {
    return Amount(Amount(left).value + Amount(right).value);
}

template <typename L, typename R>
requires AmountOperands<L, R> Amount operator-(L left, R right) {
    return Amount(Amount(left).value - Amount(right).value);
}

template <typename N>
requires std::is_arithmetic_v<N> Amount operator*(Amount amount, N factor) {
    return Amount(amount.value * static_cast<double>(factor));
}

/// Throws AmountError when `divisor` is 0 (the result would not be finite).
template <typename N>
requires std::is_arithmetic_v<N> Amount operator/(Amount amount, N divisor) {
    return Amount(amount.value / static_cast<double>(divisor));
}

template <typename L, typename R>
requires AmountOperands<L, R>
bool operator==(L left, R right) {
    return Amount(left).value == Amount(right).value;
}

template <typename L, typename R>
requires AmountOperands<L, R> std::partial_ordering operator<=>(L left, R right) {
    return Amount(left).value <=> Amount(right).value;
}

/// Static helpers on amounts.
struct AmountExt {
    /// The value truncated toward zero; throws AmountError when it does not fit 32 bits.
    static int32_t ToInt(Amount amount);
};

}  // namespace corvane::currencies

template <>
struct std::hash<corvane::currencies::Amount> {
    size_t operator()(corvane::currencies::Amount amount) const noexcept {
        return std::hash<double>{}(amount.value);
    }
};
