/*
 * Turns analytics calls into JSON lines, appended to a size-limited file and optionally queued for
 * a collector. The Track methods all end in Append, which checks the setting, drops personal
 * parameters, builds the line, hands it to the collector and then calls WriteLine. WriteLine moves
 * a full file aside and appends; its first failure sets stopped_, after which Append leaves the
 * file alone and goes on only if there is a collector. Nothing here locks stopped_ or the file, so
 * calls on one object must come one at a time.
 */
#include "framework/corvane/analytics/JsonLinesAnalyticsPlatform.h"

#include "framework/corvane/analytics/AnalyticsCollector.h"
#include "framework/corvane/analytics/AnalyticsFileSetting.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace corvane::analytics {

namespace {

std::string JsonLinesUtcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part below one second: 1500123 ms since the epoch gives second 1500 and
    // 123 ms, printed as ".123Z".
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[48];
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(millis));
    return full;
}

// Keeps the JSON type of the value, so an int stays a number and a bool becomes true or false,
// unlike ParameterText, which makes everything text.
nlohmann::json JsonLinesValue(const ParameterValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// Drops every character that is not a letter or digit, besides lowering case: "User-Id 2" becomes
// "userid2". The casts to unsigned char matter because the cctype functions are undefined for
// negative char values, such as UTF-8 bytes.
std::string JsonLinesLower(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

bool IsPersonalParameter(const std::string& name) {
    // Compared without case, "_" or "-": "user_id", "UserId" and "user-id" are one name.
    static constexpr std::array<std::string_view, 9> kPersonal = {
        "userid", "deviceid", "campaign", "advertisingid", "idfa",
        "idfv",   "gaid",     "email",    "customeruserid"};
    std::string key = JsonLinesLower(name);
    // A listed word matches anywhere in the name, so "Campaign-Name", reduced to "campaignname",
    // is personal through "campaign". Entries must be lower case without separators, or they can
    // never match.
    return std::any_of(kPersonal.begin(), kPersonal.end(),
                       [&](std::string_view word) { return key.find(word) != std::string::npos; });
}

JsonLinesAnalyticsPlatform::JsonLinesAnalyticsPlatform(
    std::filesystem::path path, size_t maxBytes, std::function<std::string()> now,
    std::shared_ptr<const AnalyticsFileSetting> setting,
    std::shared_ptr<AnalyticsCollector> collector)
    : path_(std::move(path)),
      maxBytes_(maxBytes),
      now_(now ? std::move(now) : JsonLinesUtcNow),
      setting_(std::move(setting)),
      collector_(std::move(collector)) {
    // The checks read the members because the path parameter has already been moved from.
    if (path_.empty())
        throw std::invalid_argument("analytics file path is empty");
    if (maxBytes_ == 0)
        throw std::invalid_argument("analytics file size limit must be above zero");
}

void JsonLinesAnalyticsPlatform::TrackGameEvent(const std::string& eventName) {
    Append(eventName, {});
}

void JsonLinesAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                                const std::string& paramName, int param) {
    Append(eventName, {{paramName, param}});
}

void JsonLinesAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                                const std::string& paramName,
                                                const std::string& param) {
    Append(eventName, {{paramName, param}});
}

void JsonLinesAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                                const EventParameters& parameters) {
    Append(eventName, parameters);
}

// ParameterValue has no double alternative, hence the cast of the amount to float. Absent item
// fields are written as empty text, so a purchase line has the same five parameters each time.
void JsonLinesAnalyticsPlatform::TrackBusinessEvent(const std::string& currency, double amount,
                                                    const SpendingInfo& info,
                                                    const std::string& cartType,
                                                    const std::string& /*receiptInApp*/,
                                                    const std::string& /*transactionId*/) {
    // Receipts and transaction ids identify a buyer at the store: they stay out of the file.
    Append("business", {{"currency", currency},
                        {"amount", static_cast<float>(amount)},
                        {"item_type", info.ItemType.value_or("")},
                        {"item_id", info.ItemId.value_or("")},
                        {"cart_type", cartType}});
}

void JsonLinesAnalyticsPlatform::Append(const std::string& eventName,
                                        const EventParameters& parameters) {
    if (setting_ && !setting_->Enabled())
        return;
    // A failed file ends the work here only without a collector; with one, the line is still built
    // and queued.
    if (stopped_ && !collector_)
        return;
    // Starting from an explicit object makes an event without parameters write {} instead of null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        if (!IsPersonalParameter(name))
            params[name] = JsonLinesValue(value);
    }
    // The ordered type keeps time, name and params in this order. The dump below uses no
    // indentation and escapes line breaks inside text, so one event stays on one line.
    nlohmann::ordered_json line = {{"time", now_()}, {"name", eventName}, {"params", params}};
    // Replace keeps a line with broken UTF-8 in a name readable instead of throwing.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Queued before the file is touched, because WriteLine may throw and the collector would then
    // miss the line.
    if (collector_)
        collector_->Enqueue(text);
    if (!stopped_)
        WriteLine(text + "\n");
}

void JsonLinesAnalyticsPlatform::WriteLine(const std::string& line) {
    try {
        std::error_code error;
        auto size = std::filesystem::file_size(path_, error);
        // With a limit of 100 and a file of 90 bytes, a line of 10 is appended and one of 11 moves
        // the file first. A missing file sets error and skips the move; an empty one is not moved,
        // so a line longer than the limit still gets written.
        if (!error && size > 0 && size + line.size() > maxBytes_) {
            std::filesystem::path older = path_;
            older += ".1";
            std::filesystem::rename(path_, older);
        }
        std::ofstream out(path_, std::ios::app | std::ios::binary);
        out << line;
        // Flushing brings a buffered write failure out before the check below; the stream's
        // destructor would swallow it.
        out.flush();
        if (!out)
            throw std::runtime_error("write failed");
    } catch (const std::exception& failure) {
        // Set before throwing, so the caller sees the failure once and later calls skip the file.
        // A failed rename ends here too.
        stopped_ = true;
        throw std::runtime_error(
            "Analytics file " + path_.string() +
            " cannot be written, local analytics stop for this run: " + failure.what());
    }
}

}  // namespace corvane::analytics
