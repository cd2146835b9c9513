/*
 * An analytics platform for tests that turns each tracking call into one string through Record()
 * and leaves out parameters, amounts and receipts, so tests can compare short lists. When failing,
 * Record() throws before it stores anything, and `calls` stays empty.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/analytics/IAnalyticsPlatform.h"

namespace analyticstest {

/// Records each call as "<event>" (business events as "business:<currency>"); throws on every
/// call when `failing`.
class RecordingPlatform : public corvane::analytics::IAnalyticsPlatform {
public:
    RecordingPlatform(std::vector<std::string> tags, bool failing = false)
        : tags_(std::move(tags)), failing_(failing) {}

    std::vector<std::string> Tags() const override { return tags_; }
    void TrackGameEvent(const std::string& eventName) override { Record(eventName); }
    void TrackGameEvent(const std::string& eventName, const std::string&, int) override {
        Record(eventName);
    }
    void TrackGameEvent(const std::string& eventName, const std::string&,
                        const std::string&) override {
        Record(eventName);
    }
    void TrackGameEvent(const std::string& eventName,
                        const corvane::analytics::EventParameters&) override {
        Record(eventName);
    }
    void TrackBusinessEvent(const std::string& currency, double,
                            const corvane::analytics::SpendingInfo&, const std::string&,
                            const std::string&, const std::string&) override {
        // The prefix tells a purchase in "USD" from a game event that is itself named "USD".
        Record("business:" + currency);
    }

    // Kept in call order, and public so that a test can clear it between cases.
    std::vector<std::string> calls;

private:
    void Record(const std::string& call) {
        // The event is part of the message, so a test can look for "platform broke on level_start"
        // in the log.
        if (failing_)
            throw std::runtime_error("platform broke on " + call);
        calls.push_back(call);
    }

    std::vector<std::string> tags_;
    bool failing_;
};

}  // namespace analyticstest
