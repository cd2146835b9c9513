/*
 * Keeps the recent ad watches and tells how long ago the last one was, overall or for one
 * placement. A lookup first yields a date, which `Since` then measures against the injected clock.
 */
#include "framework/corvane/advertising/AdsInfoProvider.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::advertising {

saves::DateTime AdsInfoProvider::LastAdWatchTime() const {
    return entries_.empty() ? saves::DateTime::min() : entries_.front().WatchTime;
}

saves::DateTime AdsInfoProvider::LastAdWatchTime(const std::string& placement) const {
    // Entries are pushed at the front, so the first match is the placement's latest watch.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const AdInfo& info) { return info.Placement == placement; });
    return it == entries_.end() ? saves::DateTime::min() : it->WatchTime;
}

saves::TimeSpan AdsInfoProvider::TimeSinceLastAdWatched() const {
    return Since(LastAdWatchTime());
}

saves::TimeSpan AdsInfoProvider::TimeSinceLastAdWatched(const std::string& placement) const {
    return Since(LastAdWatchTime(placement));
}

void AdsInfoProvider::RegisterAdWatch(const std::string& placement, AdWatchResult watchResult) {
    if (!time_)
        throw std::logic_error("AdsInfoProvider used before it was injected");
    entries_.push_front({placement, time_->CurrentTime(), watchResult});
    // The 31st entry pushes out the oldest; a placement whose only entry is dropped reads as never
    // watched again.
    if (entries_.size() > MaxStoredAmount)
        entries_.resize(MaxStoredAmount);
}

// An empty history returns before the clock is touched.
saves::TimeSpan AdsInfoProvider::Since(saves::DateTime time) const {
    // "Now minus the earliest date" does not fit the span type.
    if (time == saves::DateTime::min())
        return saves::TimeSpan::max();
    return time_->CurrentTime() - time;
}

}  // namespace corvane::advertising
