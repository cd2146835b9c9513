#pragma once

#include <deque>
#include <memory>
#include <string>

#include "framework/corvane/advertising/AdTypes.h"
#include "framework/corvane/advertising/TimeProvider.h"

namespace corvane::advertising {

struct AdInfo {
    std::string Placement;
    saves::DateTime WatchTime;
    AdWatchResult WatchResult = AdWatchResult::NotAvailable;
};

/// The run's watch history, newest first. "Never watched" is the earliest representable date;
/// the time since it is the longest representable span (no overflow).
class IAdsInfoProvider {
public:
    virtual ~IAdsInfoProvider() = default;
    virtual saves::DateTime LastAdWatchTime() const = 0;
    virtual saves::DateTime LastAdWatchTime(const std::string& placement) const = 0;
    virtual saves::TimeSpan TimeSinceLastAdWatched() const = 0;
    virtual saves::TimeSpan TimeSinceLastAdWatched(const std::string& placement) const = 0;
    virtual void RegisterAdWatch(const std::string& placement, AdWatchResult watchResult) = 0;
};

/// In memory only: empty at each start, at most `MaxStoredAmount` entries.
class AdsInfoProvider : public IAdsInfoProvider {
public:
    static constexpr size_t MaxStoredAmount = 30;

    void Inject(std::shared_ptr<ITimeProvider> time) { time_ = std::move(time); }

    saves::DateTime LastAdWatchTime() const override;
    saves::DateTime LastAdWatchTime(const std::string& placement) const override;
    saves::TimeSpan TimeSinceLastAdWatched() const override;
    saves::TimeSpan TimeSinceLastAdWatched(const std::string& placement) const override;
    void RegisterAdWatch(const std::string& placement, AdWatchResult watchResult) override;

    const std::deque<AdInfo>& Entries() const { return entries_; }

private:
    saves::TimeSpan Since(saves::DateTime time) const;

    std::shared_ptr<ITimeProvider> time_;
    std::deque<AdInfo> entries_;
};

}  // namespace corvane::advertising
