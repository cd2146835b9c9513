/*
 * Implements the four analytics service interfaces in memory, so that tests can see what the
 * adapters send. Calls are appended to public vectors in order of arrival, and tests read or reset
 * these directly. The social fake also holds back its start: Initialize only stores the callback,
 * and the test completes it through FinishStart.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/corvane/analytics/adapters/AnalyticsServices.h"

namespace adapters_test {

using namespace corvane::analytics::adapters;
using corvane::analytics::EventParameters;

/// Records what the adapters hand the main analytics service.
struct RecordingCloud : ICloudAnalyticsService {
    struct Event {
        std::string name;
        std::vector<CloudParameter> parameters;
    };
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> properties;

    void LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }
    // Returns the first match, so the earlier value wins if a name is set twice. "<unset>" tells a
    // property that was never sent from one sent as empty text.
    std::string Property(const std::string& name) const {
        for (const auto& [n, v] : properties)
            if (n == name)
                return v;
        return "<unset>";
    }
};

// Start-up and currency calls share one list so that their order can be compared: key "dev-key"
// and app "42" are recorded as "init dev-key 42", between the debug switch and "start". Events and
// debug texts have lists of their own.
struct RecordingAttribution : IAttributionService {
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, Values>> events;
    std::vector<std::pair<std::string, std::string>> debug;

    void SetDebugLog(bool on) override { calls.push_back(on ? "debug on" : "debug off"); }
    // Not owned: it points at the receiver given to Initialize and is valid only while that object
    // lives. Null means Initialize was not called.
    AttributionCallbacks* callbacks = nullptr;
    void Initialize(const std::string& key, const std::string& app,
                    AttributionCallbacks& receiver) override {
        calls.push_back("init " + key + " " + app);
        callbacks = &receiver;
    }
    void Start() override { calls.push_back("start"); }
    void SetCurrencyCode(const std::string& currency) override {
        calls.push_back("currency " + currency);
    }
    void SendEvent(const std::string& name, const Values& values) override {
        events.emplace_back(name, values);
    }
    void DebugLog(const std::string& tag, const std::string& text) override {
        debug.emplace_back(tag, text);
    }
};

struct RecordingStats : IStatsService {
    std::vector<std::pair<std::string, EventParameters>> events;
    std::vector<std::pair<std::string, std::string>> revenue;
    int flushes = 0;
    // Holds one entry per Start call, so it shows both how often the service was started and with
    // which key.
    std::vector<std::string> startKeys;

    void Start(const std::string& apiKey) override { startKeys.push_back(apiKey); }
    void ReportEvent(const std::string& name, const EventParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    void ReportRevenue(const std::string& amount, const std::string& currency) override {
        revenue.emplace_back(amount, currency);
    }
    void Flush() override { ++flushes; }
};

/// A social service that starts when the test says so.
struct ScriptedSocial : ISocialService {
    bool validAppId = true;
    bool initialized = false;
    std::optional<std::string> userId;
    // Becomes non-empty when Initialize is called, which tests use to see whether a start was
    // requested. A second Initialize replaces the first callback.
    std::function<void()> pendingStart;
    int activations = 0;
    std::vector<std::pair<std::string, EventParameters>> events;
    struct Purchase {
        float amount;
        std::string currency;
        EventParameters parameters;
    };
    std::vector<Purchase> purchases;

    bool HasValidAppId() const override { return validAppId; }
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done) override { pendingStart = std::move(done); }
    void ActivateApp() override { ++activations; }
    std::optional<std::string> CurrentUserId() const override { return userId; }
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    void LogPurchase(float amount, const std::string& currency,
                     const EventParameters& parameters) override {
        purchases.push_back({amount, currency, parameters});
    }
    // Call only after Initialize, since invoking an empty std::function throws. The flag is set
    // first because the callback takes no argument and learns the outcome from IsInitialized.
    void FinishStart(bool success) {
        initialized = success;
        // Moved out before the call, so a callback that calls Initialize again does not overwrite
        // the function that is running.
        auto done = std::move(pendingStart);
        done();
    }
};

}  // namespace adapters_test
