/*
 * Test doubles for the mediation service and the retry timer. Requests are only recorded in public
 * vectors, and the test decides when something answers, through Listener(), FinishInitialization()
 * or RunPending(). What the queries return is set directly in `initialized`, `ready` and
 * `country`. SetListener must come before Listener() and FinishInitialization(), since both
 * dereference the stored pointer.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/corvane/advertising/providers/IMediationService.h"
#include "framework/corvane/advertising/providers/IRetryTimer.h"

namespace corvane::advertising::testing {

/// A mediation service whose callbacks the test raises itself; it records every request.
class ScriptedMediationService : public IMediationService {
public:
    void SetListener(IMediationListener* listener) override { listener_ = listener; }
    void Initialize(const std::string& sdkKey) override { initializedWith.push_back(sdkKey); }
    bool IsInitialized() const override { return initialized; }
    void Load(AdFormat format, const std::string& adUnitId) override {
        loads.push_back({format, adUnitId});
    }
    bool IsReady(AdFormat format, const std::string&) const override {
        // A format without an entry counts as not ready. The unit id plays no part in the answer.
        auto it = ready.find(format);
        return it != ready.end() && it->second;
    }
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override {
        shows.push_back({format, adUnitId, placement});
    }
    void CreateBanner(const std::string& adUnitId) override {
        // Create, show and hide share one list, so a test can also compare their order, for
        // example "create ban" and then "show ban".
        bannerCalls.push_back("create " + adUnitId);
    }
    void ShowBanner(const std::string& adUnitId) override {
        bannerCalls.push_back("show " + adUnitId);
    }
    void HideBanner(const std::string& adUnitId) override {
        bannerCalls.push_back("hide " + adUnitId);
    }
    std::string CountryCode() const override { return country; }

    /// Completes initialisation as the service would: the listener hears of it.
    void FinishInitialization() {
        // Set before the callback, so a listener that asks IsInitialized() from inside
        // OnInitialized() gets true.
        initialized = true;
        listener_->OnInitialized();
    }
    IMediationListener& Listener() { return *listener_; }
    bool HasListener() const { return listener_ != nullptr; }

    struct LoadCall {
        AdFormat format;
        std::string unit;
    };
    struct ShowCall {
        AdFormat format;
        std::string unit;
        std::string placement;
    };
    bool initialized = false;
    std::map<AdFormat, bool> ready;
    std::string country = "DE";
    std::vector<std::string> initializedWith;
    std::vector<LoadCall> loads;
    std::vector<ShowCall> shows;
    std::vector<std::string> bannerCalls;

private:
    // Not owned, and null until SetListener is called.
    IMediationListener* listener_ = nullptr;
};

/// Keeps the delayed callbacks until the test runs them.
class ScriptedRetryTimer : public IRetryTimer {
public:
    void After(double seconds, std::function<void()> callback) override {
        pending.push_back({seconds, std::move(callback)});
    }
    void RunPending() {
        // The list is moved out first because a callback may call After() again: the new entry
        // then goes into `pending` and waits for the next RunPending(), instead of growing the
        // vector under the loop.
        std::vector<std::pair<double, std::function<void()>>> due = std::move(pending);
        pending.clear();
        for (auto& entry : due)
            entry.second();
    }
    // Delay in seconds and callback, in the order of the After() calls. The delay is there for
    // tests to read; RunPending() ignores it.
    std::vector<std::pair<double, std::function<void()>>> pending;
};

}  // namespace corvane::advertising::testing
