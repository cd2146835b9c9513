#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/corvane/configs/IConfigProvider.h"
#include "framework/corvane/configs/IConfigServiceWrapper.h"

namespace corvane::configs {

/// The binding identifier of a fetcher.
enum class FetcherOrigin : int32_t { Remote = 0, Local = 1 };
inline const char* FetcherId(FetcherOrigin origin) {
    return origin == FetcherOrigin::Remote ? "Remote" : "Local";
}

class IConfigFetcher : public IConfigProvider {
public:
    virtual void StartFetching() = 0;
    virtual void SetDefault(const std::vector<std::pair<std::string, std::string>>& pairs) = 0;
    /// Completes when the fetch ended or `delayTask` completed, whichever comes first.
    virtual engine::Task<void> WaitFor(engine::Task<void> delayTask) = 0;
    /// Completes when the fetch ended.
    virtual engine::Task<void> Wait() = 0;
    virtual engine::Task<void> WaitFetching() = 0;
    /// Not supported: always throws.
    virtual IConfigProvider& GetProvider() = 0;
    virtual std::vector<std::pair<std::string, std::string>> GetAllConfigPairs() const = 0;
    /// The texts of a fetch that succeeded after the time-out, keyed as the wrapper lists them;
    /// never served by this fetcher, only handed to the config cache for later runs.
    virtual std::vector<std::pair<std::string, std::string>> GetLateConfigPairs() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual IConfigServiceWrapper& ServiceWrapper() = 0;
};

/// Fetches the texts of one service wrapper. Lives on the main thread: the wrapper's fetch
/// completes there, so the loaded-or-timed-out decision is taken once, on one thread, and a
/// result arriving after the time-out never touches the texts. Must outlive its waits.
class ConfigFetcher : public IConfigFetcher {
public:
    explicit ConfigFetcher(std::shared_ptr<IConfigServiceWrapper> wrapper)
        : wrapper_(std::move(wrapper)) {}

    void StartFetching() override;
    void SetDefault(const std::vector<std::pair<std::string, std::string>>& pairs) override;
    engine::Task<void> WaitFor(engine::Task<void> delayTask) override;
    engine::Task<void> Wait() override;
    engine::Task<void> WaitFetching() override;
    IConfigProvider& GetProvider() override;
    std::vector<std::pair<std::string, std::string>> GetAllConfigPairs() const override;
    std::vector<std::pair<std::string, std::string>> GetLateConfigPairs() const override {
        return lateConfigs_;
    }
    bool IsLoaded() const override { return isLoaded_; }
    IConfigServiceWrapper& ServiceWrapper() override { return *wrapper_; }

    std::string GetConfigOf(const std::string& key) override;
    std::string GetMultiConfigOf(const std::string& key) override;

    bool WasFetchingTimedOut() const { return wasFetchingTimedOut_; }

private:
    engine::Task<void> RunFetch();
    void OnFetchOver(bool faulted, std::exception_ptr error);
    engine::Task<void> TimeoutStep(engine::Task<void> delayTask);
    static engine::Task<void> AwaitFirst(engine::Task<size_t> first);
    void StoreFetched();
    void KeepLateAnswer();
    void Store(const std::string& key, std::string text);
    void SetLoaded(bool value);
    void ThrowIfNotStarted() const;
    void ThrowIfNotReady() const;

    std::shared_ptr<IConfigServiceWrapper> wrapper_;
    /// Lower-case key → text, in the order keys were first added.
    std::vector<std::pair<std::string, std::string>> configs_;
    std::unordered_map<std::string, size_t> index_;
    std::vector<std::pair<std::string, std::string>> lateConfigs_;
    engine::Task<void> fetchingTask_;
    bool wasStarted_ = false;
    bool isLoaded_ = false;
    bool wasFetchingTimedOut_ = false;
    bool wasProvidedWithDefaultValues_ = false;
};

}  // namespace corvane::configs
