/*
 * Loads config texts through the service wrapper and serves them by case-insensitive key. Defaults
 * can be stored before `StartFetching`, which runs the fetch once; `OnFetchOver` then stores its
 * texts over the defaults, sets them aside as late, or logs the error. `WaitFor` races the fetch
 * against a delay, and a delay that ends before the configs are loaded sets
 * `wasFetchingTimedOut_`, which bars the fetch from storing its texts. Reads by key throw until
 * the configs are loaded or timed out.
 */
#include "framework/corvane/configs/ConfigFetcher.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {
namespace {

const char* kStartedTwice =
    "One instance of ConfigFetcher should only be started once! Beware that a lot of other parts "
    "of code could be already using the values provided by the first run. Hence getting other "
    "values will lead to inconsistencies in config values.";
const char* kNotStarted = "You should call StartFetching first";
const char* kNotReady =
    "You should not call this method until the end of the fetching process. Use WaitFor to wait "
    "for it to finish.Providing you with default values here may lead to inconsistencies between "
    "default and server-config values!";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

}  // namespace

void ConfigFetcher::SetDefault(const std::vector<std::pair<std::string, std::string>>& pairs) {
    if (wasStarted_)
        throw ConfigUsageError(kStartedTwice);
    // Remembered so that `OnFetchOver` can report loaded even when the fetch fails.
    wasProvidedWithDefaultValues_ = true;
    for (const auto& [key, text] : pairs)
        Store(key, text);
}

void ConfigFetcher::StartFetching() {
    if (wasStarted_)
        throw ConfigUsageError(kStartedTwice);
    // Set before `RunFetch`, so the instance counts as started even if the fetch finishes within
    // this call.
    wasStarted_ = true;
    fetchingTask_ = RunFetch();
}

// Fetch errors are caught and handed to `OnFetchOver` instead of reaching the waiters, who learn
// the outcome from `IsLoaded`.
engine::Task<void> ConfigFetcher::RunFetch() {
    bool faulted = false;
    std::exception_ptr error;
    try {
        engine::Task<void> fetch = wrapper_->FetchAsync();
        co_await fetch;
    } catch (...) {
        faulted = true;
        error = std::current_exception();
    }
    OnFetchOver(faulted, error);
}

void ConfigFetcher::OnFetchOver(bool faulted, std::exception_ptr error) {
    engine::Log::Info("Fetch over.");
    // After a time-out even a successful fetch does not count as loaded, so readers who went on
    // with the defaults do not see values change.
    bool loaded = !faulted && !wasFetchingTimedOut_;
    if (loaded != isLoaded_)
        SetLoaded(loaded);
    if (loaded) {
        try {
            StoreFetched();
        } catch (...) {
            wrapper_->LogExceptionDetails(std::current_exception());
        }
    } else {
        engine::Log::Error(engine::Format(
            "Remote config loading error: canceled = {0}, faulted = {1}, timedOut = {2}", false,
            faulted, wasFetchingTimedOut_));
        if (error) {
            wrapper_->LogExceptionDetails(error);
        } else if (wasFetchingTimedOut_) {
            KeepLateAnswer();
        }
    }
    // With defaults present, a failed or late fetch still ends as loaded, and reads serve the
    // defaults.
    if (wasProvidedWithDefaultValues_ && !isLoaded_)
        SetLoaded(true);
}

void ConfigFetcher::StoreFetched() {
    wrapper_->ApplyFetched();
    for (const std::string& key : wrapper_->GetKeys({}))
        Store(key, wrapper_->GetValue(key, {})->StringValue());
}

// Keys stay as the wrapper spells them, unlike in `Store`, because the config cache is
// case-sensitive.
void ConfigFetcher::KeepLateAnswer() {
    try {
        wrapper_->ApplyFetched();
        for (const std::string& key : wrapper_->GetKeys({}))
            lateConfigs_.emplace_back(key, wrapper_->GetValue(key, {})->StringValue());
    } catch (...) {
        wrapper_->LogExceptionDetails(std::current_exception());
    }
}

void ConfigFetcher::Store(const std::string& key, std::string text) {
    std::string lower = Lower(key);
    auto found = index_.find(lower);
    // Overwriting in place lets a fetched text replace the default of the same key while the
    // positions in `index_` stay right.
    if (found != index_.end()) {
        configs_[found->second].second = std::move(text);
        return;
    }
    // `size()` is the position the next line fills, so the index entry must be made first, also
    // because `lower` is moved from there.
    index_.emplace(lower, configs_.size());
    configs_.emplace_back(std::move(lower), std::move(text));
}

void ConfigFetcher::SetLoaded(bool value) {
    isLoaded_ = value;
    engine::Log::Info(engine::Format("Setting Fetcher IsLoaded to {0}", value));
}

engine::Task<void> ConfigFetcher::WaitFor(engine::Task<void> delayTask) {
    ThrowIfNotStarted();
    if (isLoaded_) {
        engine::Log::Info("Configs are already loaded, not waiting.");
        return engine::CompletedTask();
    }
    engine::Task<void> timeout = TimeoutStep(std::move(delayTask));
    return AwaitFirst(engine::WhenAny({fetchingTask_, timeout}));
}

engine::Task<void> ConfigFetcher::AwaitFirst(engine::Task<size_t> first) {
    co_await first;
}

// A delay task that throws counts as elapsed. The flag stays clear once the configs are loaded, so
// a delay that outlives a successful fetch changes nothing.
engine::Task<void> ConfigFetcher::TimeoutStep(engine::Task<void> delayTask) {
    try {
        co_await delayTask;
    } catch (...) {
    }
    if (!isLoaded_) {
        engine::Log::Warning("Configs fetching timeout reached.");
        wasFetchingTimedOut_ = true;
    }
}

engine::Task<void> ConfigFetcher::Wait() {
    ThrowIfNotStarted();
    return fetchingTask_;
}

engine::Task<void> ConfigFetcher::WaitFetching() {
    ThrowIfNotStarted();
    return fetchingTask_;
}

IConfigProvider& ConfigFetcher::GetProvider() {
    throw ConfigUsageError("ConfigFetcher.GetProvider is not supported");
}

// Makes no readiness check: before the fetch ends it returns just the defaults, if there are any.
std::vector<std::pair<std::string, std::string>> ConfigFetcher::GetAllConfigPairs() const {
    return configs_;
}

std::string ConfigFetcher::GetConfigOf(const std::string& key) {
    ThrowIfNotReady();
    auto found = index_.find(Lower(key));
    if (found != index_.end())
        return configs_[found->second].second;
    std::vector<std::string> keys;
    for (const auto& entry : configs_)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    std::string available;
    for (size_t i = 0; i < keys.size(); ++i)
        available += (i > 0 ? ", " : "") + keys[i];
    throw ConfigKeyNotFoundError("Config of " + key +
                                 " wasn't found. Available configs are: " + available);
}

// Entries "[1,2]" and "[3]" under matching keys give "[1,2,3]", in the order the keys were first
// added. Without a match the result is "[]" rather than an error.
std::string ConfigFetcher::GetMultiConfigOf(const std::string& key) {
    ThrowIfNotReady();
    std::string prefix = Lower(key);
    std::string joined;
    for (const auto& [entryKey, text] : configs_) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (entryKey.rfind(prefix, 0) != 0)
            continue;
        std::string trimmed = Trim(text);
        if (trimmed.empty())
            continue;
        std::string inner = trimmed.size() >= 2 ? trimmed.substr(1, trimmed.size() - 2) : "";
        // An entry such as "[ ]" has nothing inside; skipping it avoids a stray comma.
        if (Trim(inner).empty())
            continue;
        joined += (joined.empty() ? "" : ",") + inner;
    }
    return "[" + joined + "]";
}

void ConfigFetcher::ThrowIfNotStarted() const {
    if (!wasStarted_)
        throw ConfigUsageError(kNotStarted);
}

// A time-out opens reads too, but then only the defaults can be found.
void ConfigFetcher::ThrowIfNotReady() const {
    if (!isLoaded_ && !wasFetchingTimedOut_)
        throw ConfigUsageError(kNotReady);
}

}  // namespace corvane::configs
