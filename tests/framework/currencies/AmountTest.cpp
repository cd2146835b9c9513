/*
 * Pins down how an amount held as a double is shown, calculated, compared, hashed and narrowed to
 * an integer. Most tests walk a table of cases and name the failing value in the message. The text
 * depends on the global locale, so the test that changes it does so through a guard that restores
 * it, keeping the change away from later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <unordered_set>

#include "framework/corvane/currencies/Amount.h"
#include "framework/corvane/currencies/CurrencyErrors.h"

namespace {

using corvane::currencies::Amount;
using corvane::currencies::AmountError;
using corvane::currencies::AmountExt;

/// A culture whose decimal mark is the comma.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // "\3" is the character with the value 3, meaning groups of three digits, not the digit '3'.
    // An ordinary stream with this locale would write 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

/// Installs a global locale for one test and restores the previous one.
class GlobalLocale {
public:
    // std::locale::global returns the locale it replaces, so installing the new one and
    // remembering the old one is a single step.
    explicit GlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

std::locale CommaCulture() {
    // The locale owns the facet and deletes it with the last copy that uses it, so the bare new
    // needs no delete.
    return std::locale(std::locale::classic(), new CommaDecimal);
}

TEST(AmountTest, CompactTextScalesByThousandsAfterRounding) {
    struct Case {
        double value;
        const char* text;
    };
    // The unit is chosen after rounding: 999499 stays 999.50k, while 999500 already becomes 1.00M.
    // The last postfix stands for 1e45, so 999.4e45 still has a text and 1e48 has none left.
    // Negative amounts get no postfix at all; they lose their fraction, and -0.5 gives "0" without
    // a sign.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999.9, "999"},
        {999.99, "999"},
        {999.999, "999"},  // below 1000 truncates, even where rounding would reach 1000
        {1000, "1.00k"},
        {1234, "1.23k"},
        {1125, "1.12k"},  // exactly 112.5 hundredths: halves go to even
        {1375, "1.38k"},
        {999499, "999.50k"},
        {999500, "1.00M"},
        {999999, "1.00M"},
        {1500000, "1.50M"},
        {12345678, "12.35M"},
        {1e9, "1.00B"},
        {1e12, "1.00T"},
        {1e27, "1.00Aa"},
        {1e47, "100.00Gg"},
        {999.4e45, "999.40Gg"},
        {1e48, "Infinity"},
        {std::numeric_limits<double>::max(), "Infinity"},
        {-0.5, "0"},
        {-7.9, "-7"},
        {-1234.7, "-1234"},
        {-1e20, "-100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Amount(c.value).ToString(), c.text) << "value " << c.value;
}

TEST(AmountTest, PostfixesCoverSixteenPowersOfAThousand) {
    // The first postfix is empty and belongs to amounts below 1000, so the last one stands for
    // 1000 to the power 15.
    ASSERT_EQ(Amount::Postfixes.size(), 16u);
    EXPECT_EQ(Amount::Postfixes[0], "");
    EXPECT_EQ(Amount::Postfixes[8], "Y");
    EXPECT_EQ(Amount::Postfixes[15], "Gg");
    double value = 1;
    // Starts at 1 because an amount below 1000 is written without decimals. Past 1e22 the product
    // is no longer exact, but the error is far too small to show in two decimals.
    for (size_t power = 1; power < Amount::Postfixes.size(); ++power) {
        value *= 1000;
        EXPECT_EQ(Amount(value).ToString(), "1.00" + std::string(Amount::Postfixes[power]));
    }
}

TEST(AmountTest, CompactTextTakesTheDecimalMarkFromTheCulture) {
    // The culture passed in counts even while the global locale is still the old one; the calls
    // below take it from the global locale.
    EXPECT_EQ(Amount(1234).ToString(CommaCulture()), "1,23k");
    GlobalLocale comma(CommaCulture());
    EXPECT_EQ(Amount(1234).ToString(), "1,23k");
    EXPECT_EQ(Amount(999999).ToString(), "1,00M");
    EXPECT_EQ(Amount(-1234567).ToString(), "-1234567");  // plain digits, never grouped
}

TEST(AmountTest, ArithmeticWorksOnTheValueWithoutRounding) {
    // These operands and most results are exact in binary, so plain equality works without a
    // tolerance.
    const Amount a = 10.25;
    const Amount b = 2;
    EXPECT_EQ((a + b).value, 12.25);
    EXPECT_EQ((a - b).value, 8.25);
    EXPECT_EQ((b - a).value, -8.25);
    EXPECT_EQ((a * 2).value, 20.5);
    EXPECT_EQ((a * 0.5f).value, 5.125);
    EXPECT_EQ((a / 4).value, 2.5625);
    // The same division on both sides gives the same rounded double, though a third has no exact
    // form.
    EXPECT_EQ((Amount(1) / 3).value, 1.0 / 3.0);
    EXPECT_EQ((a + 1).value, 11.25);
    // 10.25 * 3 is 30.75, which is cut to 30 rather than rounded to 31.
    EXPECT_EQ(AmountExt::ToInt(a * 3), 30);
    const double asNumber = a;
    EXPECT_EQ(asNumber, 10.25);
}

TEST(AmountTest, ComparisonsFollowTheValues) {
    struct Case {
        double left;
        double right;
        int order;
    };
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so the last case expects "greater":
    // comparisons apply no tolerance.
    const Case cases[] = {{1, 2, -1}, {2, 1, 1}, {3.5, 3.5, 0}, {-1, 0, -1}, {0.1 + 0.2, 0.3, 1}};
    for (const Case& c : cases) {
        const Amount left = c.left;
        const Amount right = c.right;
        SCOPED_TRACE(std::to_string(c.left) + " vs " + std::to_string(c.right));
        EXPECT_EQ(left.CompareTo(right), c.order);
        // The overload for std::any must agree with the typed one as long as it holds an Amount.
        EXPECT_EQ(left.CompareTo(std::any(right)), c.order);
        EXPECT_EQ(left == right, c.order == 0);
        EXPECT_EQ(left != right, c.order != 0);
        EXPECT_EQ(left.Equals(right), c.order == 0);
        EXPECT_EQ(left.Equals(std::any(right)), c.order == 0);
        EXPECT_EQ(left < right, c.order < 0);
        EXPECT_EQ(left > right, c.order > 0);
        EXPECT_EQ(left <= right, c.order <= 0);
        EXPECT_EQ(left >= right, c.order >= 0);
    }
    EXPECT_TRUE(Amount(5) == 5);
    EXPECT_TRUE(Amount(5) < 5.5);
}

TEST(AmountTest, EqualAmountsHashAlike) {
    const std::unordered_set<Amount> set{Amount(1.5), Amount(3)};
    EXPECT_EQ(set.count(Amount(1.5)), 1u);
    EXPECT_EQ(set.count(Amount(2)), 0u);
    // Equal amounts must have equal hashes for the set above to find them; the hash is that of the
    // plain double.
    EXPECT_EQ(std::hash<Amount>{}(Amount(1.5)), std::hash<double>{}(1.5));
}

TEST(AmountTest, ComparisonWithSomethingElseIsPlain) {
    const Amount amount = 3;
    // An empty std::any sorts before every amount and equals none.
    EXPECT_EQ(amount.CompareTo(std::any()), 1);
    EXPECT_FALSE(amount.Equals(std::any()));
    // A double inside std::any is not converted, even with the same number: Equals says no, and
    // CompareTo throws.
    EXPECT_FALSE(amount.Equals(std::any(3.0)));
    try {
        amount.CompareTo(std::any(3.0));
        FAIL() << "comparing with a double was accepted";
    } catch (const AmountError& error) {
        EXPECT_STREQ(error.what(), "Object must be of type Amount");
    }
}

TEST(AmountTest, NonFiniteNumbersAreRefused) {
    const double refused[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double number : refused)
        EXPECT_THROW((void)Amount{number}, AmountError) << number;
    const Amount amount = 5;
    // Results are checked like constructor arguments: 5 / 0 and twice the largest double both come
    // out infinite and are refused.
    EXPECT_THROW((void)(amount / 0), AmountError);
    EXPECT_THROW((void)(Amount(std::numeric_limits<double>::max()) * 2), AmountError);
    EXPECT_EQ(amount.value, 5);
}

TEST(AmountTest, ToIntTruncatesTowardZeroAndRefusesWhatDoesNotFit) {
    struct Case {
        double value;
        int32_t expected;
    };
    // The limit applies after the fraction is cut: 2147483647.9 still fits, and -2147483648.9
    // becomes the lowest int32. That one is written as -2147483647 - 1 because 2147483648 is too
    // large for an int literal.
    const Case cases[] = {{0.99, 0},
                          {-0.99, 0},
                          {7.9, 7},
                          {-7.9, -7},
                          {2147483647.9, 2147483647},
                          {-2147483648.9, -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(AmountExt::ToInt(c.value), c.expected) << c.value;
    try {
        AmountExt::ToInt(3e10);
        FAIL() << "3e10 fit into 32 bits";
    } catch (const AmountError& error) {
        EXPECT_STREQ(error.what(), "The amount 30000000000 does not fit a 32-bit integer");
    }
    // The first whole number below the int32 range.
    EXPECT_THROW(AmountExt::ToInt(-2147483649.0), AmountError);
}

}  // namespace
