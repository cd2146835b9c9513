/*
 * Reads the attribution service's JSON text into `AttributionData` and prints that data for the
 * log. `Parse` checks that the text is an object, then runs one typed reader per key. The readers
 * share a lookup that treats an absent key and a null alike and leaves the target untouched. A
 * value that cannot be converted throws an error naming its key, so the caller gets either a
 * complete result or none.
 */
#include "framework/corvane/analytics/adapters/AttributionData.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace corvane::analytics::adapters {

namespace {

using Json = nlohmann::json;

// Callers rely on this never returning; otherwise they would go on with a value that failed its
// check.
[[noreturn]] void AttributionFail(const std::string& key, const std::string& why) {
    throw AttributionDataError("Attribution data: \"" + key + "\" " + why);
}

// The pointer leads into `object`, so it is valid only while that JSON value lives unchanged.
const Json* AttributionField(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

template <typename Number>
Number AttributionNumberFromText(const std::string& key, const std::string& text) {
    Number value{};
    // `from_chars` ignores the locale, so the decimal separator is a point everywhere. It may stop
    // early without an error, hence the end test: "12abc" stops after "12" and is refused, as is
    // "1.5" for an integer. Out-of-range numbers set `error`.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        AttributionFail(key, "is not a number: '" + text + "'");
    return value;
}

template <typename Number>
void ReadAttributionNumber(const Json& object, const char* key, std::optional<Number>& out) {
    const Json* v = AttributionField(object, key);
    if (!v)
        return;
    if (v->is_string()) {
        out = AttributionNumberFromText<Number>(key, v->get<std::string>());
    } else if (v->is_number()) {
        // A whole-number target refuses any JSON number written as floating point, even 3.0. A
        // float target takes both kinds.
        if constexpr (std::is_integral_v<Number>) {
            if (!v->is_number_integer())
                AttributionFail(key, "is not a whole number");
        }
        out = v->get<Number>();
    } else {
        AttributionFail(key, "is not a number");
    }
}

void ReadAttributionText(const Json& object, const char* key, std::optional<std::string>& out) {
    const Json* v = AttributionField(object, key);
    if (!v)
        return;
    // Numbers and booleans are accepted as their JSON text, so an id sent as 12345 becomes
    // "12345". Objects and arrays are refused.
    if (v->is_string())
        out = v->get<std::string>();
    else if (v->is_primitive())
        out = v->dump();
    else
        AttributionFail(key, "is not a text");
}

void ReadAttributionFlag(const Json& object, const char* key, bool& out) {
    const Json* v = AttributionField(object, key);
    if (!v)
        return;
    // The text forms must match exactly: "True" and the number 1 are both refused.
    if (v->is_boolean())
        out = v->get<bool>();
    else if (v->is_string() && v->get<std::string>() == "true")
        out = true;
    else if (v->is_string() && v->get<std::string>() == "false")
        out = false;
    else
        AttributionFail(key, "is not true or false");
}

AttributionTime AttributionTimeFromText(const std::string& key, const std::string& text) {
    int y, mo, d, h, mi, s, consumed = 0;
    char sep = 0;
    // `%n` stores how many characters were read but does not add to the result, so a full match
    // counts seven: six numbers and the separator. For "2024-03-05 10:20:30.25", `consumed` is 19
    // and ".25" is left over.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s,
                    &consumed) != 7 ||
        (sep != ' ' && sep != 'T'))
        AttributionFail(key, "is not a date and time: '" + text + "'");
    std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(mo),
                                    std::chrono::day(d)};
    // `sscanf` checks only the shape, so ranges are tested here: 2023-02-30 fails `ok()`. The
    // tests below zero are needed because `%2d` also accepts a sign.
    if (!day.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        AttributionFail(key, "is not a date and time: '" + text + "'");
    int millis = 0;
    std::string rest = text.substr(consumed);
    // A lone "." does not enter this branch and is refused by the suffix test below.
    if (rest.size() > 1 && rest[0] == '.') {
        // The fraction is padded or cut to three digits, without rounding: ".25" gives "250" and
        // ".1239" gives "123".
        std::string digits = (rest.substr(1) + "000").substr(0, 3);
        millis = AttributionNumberFromText<int>(key, digits);
        // Removes the point and all its digits, including those beyond the third. When nothing
        // follows them, the search returns `npos` and the whole rest is erased.
        rest.erase(0, rest.find_first_not_of("0123456789", 1));
    }
    // Only UTC markers or no marker pass. An offset such as "+0200" is refused, because the time
    // would otherwise be stored as UTC unshifted.
    if (!rest.empty() && rest != "Z" && rest != "+0000" && rest != "+00:00")
        AttributionFail(key, "is not a date and time: '" + text + "'");
    using namespace std::chrono;
    return sys_days(day) + hours(h) + minutes(mi) + seconds(s) + milliseconds(millis);
}

void ReadAttributionTime(const Json& object, const char* key, std::optional<AttributionTime>& out) {
    const Json* v = AttributionField(object, key);
    if (!v)
        return;
    if (!v->is_string())
        AttributionFail(key, "is not a date and time");
    out = AttributionTimeFromText(key, v->get<std::string>());
}

std::string AttributionTimeText(const std::optional<AttributionTime>& time) {
    if (!time)
        return "";
    // `floor` rounds towards the past, so the time of day stays non-negative before 1970 too: one
    // millisecond before the epoch falls on 1969-12-31 at 23:59:59. Milliseconds are not printed.
    auto day = std::chrono::floor<std::chrono::days>(*time);
    std::chrono::year_month_day ymd(day);
    std::chrono::hh_mm_ss<std::chrono::milliseconds> clock(*time - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), long(clock.hours().count()),
                  long(clock.minutes().count()), long(clock.seconds().count()));
    return text;
}

template <typename T>
std::string AttributionOptionalText(const std::optional<T>& value) {
    if (!value)
        return "";
    // Floats take the same path as the user properties, so the log and the properties show the
    // same text.
    if constexpr (std::is_same_v<T, float>)
        return AttributionFloatText(*value);
    else
        return engine::ToLogString(*value);
}

}  // namespace

std::string AttributionFloatText(float value) {
    return engine::ToLogString(value);
}

AttributionData AttributionData::Parse(const std::string& json) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object either. The one test below therefore covers both broken JSON and a wrong top-level
    // type.
    Json object = Json::parse(json, nullptr, false);
    if (!object.is_object())
        throw AttributionDataError("Attribution data is not a JSON object");
    AttributionData d;
    // The first bad value ends the parse, so an error names one key even when several are wrong.
    // Keys not read here are ignored.
    ReadAttributionTime(object, "click_time", d.ClickTime);
    ReadAttributionTime(object, "install_time", d.InstallTime);
    ReadAttributionText(object, "trk_status", d.TrkStatus);
    ReadAttributionText(object, "click_id", d.ClickId);
    ReadAttributionNumber(object, "cost_cents_USD", d.CostCentsUsd);
    ReadAttributionFlag(object, "is_first_launch", d.IsFirstLaunch);
    ReadAttributionText(object, "trk_r", d.TrkR);
    ReadAttributionText(object, "campaign", d.Campaign);
    ReadAttributionText(object, "campaign_id", d.CampaignID);
    ReadAttributionText(object, "media_source", d.MediaSource);
    ReadAttributionNumber(object, "ts", d.Timestamp);
    ReadAttributionText(object, "trk_click_lookback", d.TrkClickLookback);
    ReadAttributionNumber(object, "orig_cost", d.OrigCost);
    ReadAttributionText(object, "adgroup_id", d.AdGroupID);
    ReadAttributionText(object, "adset", d.Adset);
    ReadAttributionText(object, "adset_id", d.AdsetID);
    ReadAttributionText(object, "trk_cpi", d.Cpi);
    ReadAttributionText(object, "trk_channel", d.TrkChannel);
    return d;
}

std::string AttributionData::ToString() const {
    // Absent and empty values look the same in this text. The campaign id, ad group id, ad set, ad
    // set id, CPI and channel are left out.
    return "ClickTime: " + AttributionTimeText(ClickTime) +
           ", InstallTime: " + AttributionTimeText(InstallTime) +
           ", TrkStatus: " + TrkStatus.value_or("") + ", ClickId: " + ClickId.value_or("") +
           ", CostCentsUsd: " + AttributionOptionalText(CostCentsUsd) +
           ", IsFirstLaunch: " + engine::ToLogString(IsFirstLaunch) +
           ", TrkR: " + TrkR.value_or("") + ", Campaign: " + Campaign.value_or("") +
           ", MediaSource: " + MediaSource.value_or("") +
           ", Timestamp: " + AttributionOptionalText(Timestamp) +
           ", TrkClickLookback: " + TrkClickLookback.value_or("") +
           ", OrigCost: " + AttributionOptionalText(OrigCost);
}

}  // namespace corvane::analytics::adapters
