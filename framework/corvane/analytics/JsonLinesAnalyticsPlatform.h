#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/analytics/IAnalyticsPlatform.h"

#include <memory>

namespace corvane::analytics {

class AnalyticsCollector;
class AnalyticsFileSetting;

/// The desktop's own analytics record: appends every call as one JSON line
/// {"time","name","params"} to a file (normally "analytics.jsonl" in the data folder). A file
/// that would pass `maxBytes` moves to "<path>.1" first, so at most two files are kept.
/// Nothing personal is written: parameters named like user, device or campaign identifiers are
/// dropped, and purchases keep their item and price but not their receipt or transaction id.
/// A file that cannot be written throws once, naming it; later calls write nothing.
/// With a `setting`, nothing is written or sent while it is off; with a `collector`, every line
/// written is also queued for it (and still sent when the file has failed).
class JsonLinesAnalyticsPlatform : public IAnalyticsPlatform {
public:
    using Interfaces = engine::InterfaceList<IAnalyticsPlatform>;
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr const char* kFileName = "analytics.jsonl";
    /// The local file records what the main analytics service receives.
    static constexpr const char* kMainServiceTag = "nimbra";

    /// `now` gives the line's time text; by default the UTC time "2027-01-04T01:20:00.123Z".
    explicit JsonLinesAnalyticsPlatform(std::filesystem::path path, size_t maxBytes = kMaxBytes,
                                        std::function<std::string()> now = {},
                                        std::shared_ptr<const AnalyticsFileSetting> setting = {},
                                        std::shared_ptr<AnalyticsCollector> collector = {});

    std::vector<std::string> Tags() const override { return {"LocalFile", "lf", kMainServiceTag}; }
    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        int param) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        const std::string& param) override;
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters) override;
    void TrackBusinessEvent(const std::string& currency, double amount, const SpendingInfo& info,
                            const std::string& cartType, const std::string& receiptInApp,
                            const std::string& transactionId) override;

    const std::filesystem::path& Path() const { return path_; }

private:
    void Append(const std::string& eventName, const EventParameters& parameters);
    void WriteLine(const std::string& line);

    std::filesystem::path path_;
    size_t maxBytes_;
    std::function<std::string()> now_;
    std::shared_ptr<const AnalyticsFileSetting> setting_;
    std::shared_ptr<AnalyticsCollector> collector_;
    bool stopped_ = false;
};

/// True for parameter names that would identify a person or where they came from
/// ("user_id", "deviceId", "campaign", advertising ids...).
bool IsPersonalParameter(const std::string& name);

}  // namespace corvane::analytics
