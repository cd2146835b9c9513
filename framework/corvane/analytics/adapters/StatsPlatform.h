#pragma once

#include <utility>

#include "framework/corvane/analytics/adapters/AdapterSettings.h"
#include "framework/corvane/analytics/adapters/DictionaryPlatform.h"

namespace corvane::analytics::adapters {

class IStatsService;

/// Forwards events and revenue to the second analytics service; the events named in
/// `StatsSettings::FlushEvents` upload its buffer at once.
class StatsPlatform : public DictionaryPlatform {
public:
    StatsPlatform(IStatsService& service, StatsSettings settings)
        : service_(service), settings_(std::move(settings)) {}

    std::vector<std::string> Tags() const override { return {"orvel", "ov"}; }
    void TrackGameEvent(const std::string& eventName) override;
    using DictionaryPlatform::TrackGameEvent;
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters) override;
    /// Reports the amount and currency only.
    void TrackBusinessEvent(const std::string& currency, double amount, const SpendingInfo& info,
                            const std::string& cartType, const std::string& receiptInApp,
                            const std::string& transactionId) override;

private:
    void FlushCheck(const std::string& eventName);

    IStatsService& service_;
    StatsSettings settings_;
};

}  // namespace corvane::analytics::adapters
