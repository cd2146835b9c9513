/*
 * Turns save dates into JSON and back. Writing gives a millisecond count; reading takes such a
 * count or a text, which small helpers parse from left to right, sharing one position that each
 * moves past what it accepted. Malformed input throws SaveError, and a date from either form is
 * built in FromEpochMs, which enforces the date range.
 */
#include "framework/corvane/saves/SaveDate.h"

#include <charconv>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveText.h"

namespace corvane::saves {

namespace {

using std::chrono::milliseconds;

/// Largest distance of a save date from the Unix epoch, in milliseconds (2^62 ns).
constexpr int64_t kMaxEpochDistanceMs = (int64_t{1} << 62) / 1'000'000;

DateTime FromEpochMs(int64_t ms, std::string_view shown) {
    // Checked before the cast, because a conversion to nanoseconds multiplies by 1,000,000: within
    // the limit the product stays inside 2^62 and fits 64 bits, beyond it the multiplication could
    // overflow.
    if (ms > kMaxEpochDistanceMs || ms < -kMaxEpochDistanceMs)
        throw SaveDateRangeError("Save date out of range: " + std::string(shown));
    return DateTime(std::chrono::duration_cast<DateTime::duration>(milliseconds(ms)));
}

[[noreturn]] void Fail(std::string_view text) {
    throw SaveError("Not a date-time: " + std::string(text));
}

/// Reads `width` digits at `pos` and moves past them.
int Digits(std::string_view text, size_t& pos, size_t width) {
    int value = 0;
    if (pos + width > text.size())
        Fail(text);
    // from_chars takes a leading minus, so without this loop "-123" would pass as a four-digit
    // year.
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            Fail(text);
    }
    auto [end, ec] = std::from_chars(text.data() + pos, text.data() + pos + width, value);
    if (ec != std::errc() || end != text.data() + pos + width)
        Fail(text);
    pos += width;
    return value;
}

void Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        Fail(text);
    ++pos;
}

/// Milliseconds of a fraction ".123456" (extra digits dropped).
int Fraction(std::string_view text, size_t& pos) {
    if (pos >= text.size() || text[pos] != '.')
        return 0;
    ++pos;
    // Only the first three digits count, and shorter fractions are padded: ".5" gives 5, then 500,
    // while ".123456" gives 123.
    int ms = 0;
    size_t count = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (count < 3)
            ms = ms * 10 + (text[pos] - '0');
        ++count;
        ++pos;
    }
    if (count == 0)
        Fail(text);
    for (; count < 3; ++count)
        ms *= 10;
    return ms;
}

/// The zone offset in minutes ("Z", "+hh:mm", "-hh:mm" or nothing).
int Offset(std::string_view text, size_t& pos) {
    if (pos == text.size())
        return 0;
    // Z is accepted only as the last character; "Z1" falls through to the sign test and fails.
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
        ++pos;
        return 0;
    }
    const int sign = text[pos] == '+' ? 1 : text[pos] == '-' ? -1 : 0;
    if (sign == 0)
        Fail(text);
    ++pos;
    const int hours = Digits(text, pos, 2);
    Expect(text, pos, ':');
    const int minutes = Digits(text, pos, 2);
    // "+02:00" gives 120 and "-05:30" gives -330; the sign covers the minutes as well as the
    // hours.
    return sign * (hours * 60 + minutes);
}

}  // namespace

SaveJson DateToJson(DateTime time) {
    const auto ms = std::chrono::duration_cast<milliseconds>(time.time_since_epoch()).count();
    return SaveJson{{"$date", static_cast<int64_t>(ms)}};
}

DateTime ParseIsoDate(std::string_view text) {
    size_t pos = 0;
    const int year = Digits(text, pos, 4);
    Expect(text, pos, '-');
    const int month = Digits(text, pos, 2);
    Expect(text, pos, '-');
    const int day = Digits(text, pos, 2);
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != ' '))
        Fail(text);
    ++pos;
    const int hour = Digits(text, pos, 2);
    Expect(text, pos, ':');
    const int minute = Digits(text, pos, 2);
    Expect(text, pos, ':');
    const int second = Digits(text, pos, 2);
    const int ms = Fraction(text, pos);
    const int offset = Offset(text, pos);
    // Digits never returns a negative, so upper bounds are enough. Second 60 is let through for
    // leap seconds and carries over: 23:59:60 becomes midnight of the next day.
    if (pos != text.size() || hour > 23 || minute > 59 || second > 60)
        Fail(text);
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Catches days the calendar lacks, such as 2023-02-29, as well as month 0 or 13.
    if (!date.ok())
        Fail(text);
    // Subtracting the offset gives UTC: 10:20 at "+02:00" adds 20 - 120 = -100 minutes to 10:00,
    // which is 08:20.
    auto time = std::chrono::sys_days(date) + std::chrono::hours(hour) +
                std::chrono::minutes(minute - offset) + std::chrono::seconds(second) +
                milliseconds(ms);
    return FromEpochMs(std::chrono::time_point_cast<milliseconds>(time).time_since_epoch().count(),
                       text);
}

DateTime DateFromJson(const SaveJson& json) {
    if (json.is_string())
        return ParseIsoDate(json.get_ref<const std::string&>());
    if (json.is_object() && json.size() == 1 && json.contains("$date")) {
        const SaveJson& value = json["$date"];
        // Must come before the signed read below, where a huge unsigned count would wrap:
        // 18446744073709551615 would turn into -1, a date just before the epoch.
        if (value.is_number_unsigned() &&
            value.get<uint64_t>() > static_cast<uint64_t>(kMaxEpochDistanceMs))
            throw SaveDateRangeError("Save date out of range: " + ShownValue(json));
        if (value.is_number_integer())
            return FromEpochMs(value.get<int64_t>(), ShownValue(json));
        if (value.is_string())
            return ParseIsoDate(value.get_ref<const std::string&>());
    }
    throw SaveError("Not a date-time: " + ShownValue(json));
}

}  // namespace corvane::saves
