/*
 * Passes each analytics call on to the bound platforms whose tags match. The untagged methods
 * forward to their tagged twins with an empty tag, and those wrap the call in a lambda for
 * `Dispatch`, which does the filtering and contains failures. `Inject` must run before
 * `Initialize`, since the latter may empty the platform list for a test-lab run.
 */
#include "framework/corvane/analytics/Analytics.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/log/Log.h"
#include "framework/corvane/analytics/IAnalyticsPlatform.h"

namespace corvane::analytics {

namespace {
// Atomic, so setting and reading it from different threads is no data race.
std::atomic<bool> analyticsTestLab{false};
}  // namespace

void SetRunsOnTestLab(bool testLab) {
    analyticsTestLab = testLab;
}
bool RunsOnTestLab() {
    return analyticsTestLab;
}

// An empty tag reaches every platform, and a platform tagged `kDebugLogTag` receives every call.
// Otherwise the tag must match exactly: with platform tags {"a", "b"}, a call tagged "b" arrives
// and one tagged "c" does not.
bool PlatformReceives(const std::vector<std::string>& platformTags, const std::string& tag) {
    auto has = [&](const std::string& wanted) {
        return std::find(platformTags.begin(), platformTags.end(), wanted) != platformTags.end();
    };
    return tag.empty() || has(tag) || has(kDebugLogTag);
}

void Analytics::Inject(std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms) {
    platforms_ = std::move(platforms);
}

// The flag is read only here. Setting it later leaves the platforms of an already initialised
// instance in place.
void Analytics::Initialize() {
    if (RunsOnTestLab())
        platforms_.clear();
}

// Runs `call` on the caller's thread and returns when all matching platforms are done, so a slow
// platform delays the caller.
void Analytics::Dispatch(const std::string& tag,
                         const std::function<void(IAnalyticsPlatform&)>& call) {
    // Also the path of each call after `Initialize` has cleared the list, so a test-lab run logs
    // this warning per call.
    if (platforms_.empty()) {
        engine::Log::Warning("No analytics platforms connected");
        return;
    }
    for (const auto& platform : platforms_) {
        // The try sits inside the loop so that one failing platform does not end the round. It
        // covers `Tags()` as well as the call itself.
        try {
            if (PlatformReceives(platform->Tags(), tag))
                call(*platform);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Analytics platform failed: ") + error.what());
        } catch (...) {
            engine::Log::Error("Analytics platform failed with an unknown error");
        }
    }
}

void Analytics::TrackGameEvent(const std::string& eventName) {
    TrackGameEventWithTag({}, eventName);
}
void Analytics::TrackGameEvent(const std::string& eventName, const std::string& paramName,
                               int param) {
    TrackGameEventWithTag({}, eventName, paramName, param);
}
void Analytics::TrackGameEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& param) {
    TrackGameEventWithTag({}, eventName, paramName, param);
}
void Analytics::TrackGameEvent(const std::string& eventName, const EventParameters& parameters) {
    TrackGameEventWithTag({}, eventName, parameters);
}
void Analytics::TrackBusinessEvent(const std::string& currency, double amount,
                                   const SpendingInfo& info, const std::string& cartType,
                                   const std::string& receiptInApp,
                                   const std::string& transactionId) {
    TrackBusinessEventWithTag({}, currency, amount, info, cartType, receiptInApp, transactionId);
}

void Analytics::TrackGameEventWithTag(const std::string& tag, const std::string& eventName) {
    // Capturing by reference is sound here because `Dispatch` finishes with the lambda before it
    // returns; a deferred or queued dispatch would need copies.
    Dispatch(tag, [&](IAnalyticsPlatform& p) { p.TrackGameEvent(eventName); });
}
void Analytics::TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                      const std::string& paramName, int param) {
    Dispatch(tag, [&](IAnalyticsPlatform& p) { p.TrackGameEvent(eventName, paramName, param); });
}
void Analytics::TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                      const std::string& paramName, const std::string& param) {
    Dispatch(tag, [&](IAnalyticsPlatform& p) { p.TrackGameEvent(eventName, paramName, param); });
}
void Analytics::TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                      const EventParameters& parameters) {
    Dispatch(tag, [&](IAnalyticsPlatform& p) { p.TrackGameEvent(eventName, parameters); });
}
void Analytics::TrackBusinessEventWithTag(const std::string& tag, const std::string& currency,
                                          double amount, const SpendingInfo& info,
                                          const std::string& cartType,
                                          const std::string& receiptInApp,
                                          const std::string& transactionId) {
    Dispatch(tag, [&](IAnalyticsPlatform& p) {
        p.TrackBusinessEvent(currency, amount, info, cartType, receiptInApp, transactionId);
    });
}

}  // namespace corvane::analytics
