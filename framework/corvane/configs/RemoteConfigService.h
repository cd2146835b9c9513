#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Subscription.h"

namespace engine {
class Engine;
}

namespace corvane::configs {

/// A failed remote fetch; `Code()` is the transfer error code or the HTTP status.
class RemoteConfigError : public std::runtime_error {
public:
    RemoteConfigError(const std::string& message, long code)
        : std::runtime_error(message), code_(code) {}
    long Code() const { return code_; }

private:
    long code_;
};

struct RemoteConfigOptions {
    /// http:// or https:// address answering GET with {"<key>": "<text>", ...}.
    std::string url;
    /// Whole request, milliseconds. Default 15000.
    long timeoutMs = 15000;
    /// Connection set-up, milliseconds. Default 5000.
    long connectTimeoutMs = 5000;
    /// Largest accepted response body, bytes. Default 4 MiB.
    size_t maxResponseBytes = 4u << 20;
    /// Where fetched values are kept between runs (honours the cache expiration); empty: memory.
    std::string cacheFile;
};

/// The remote configuration service: fetch with a cache expiration, activate, keys by prefix,
/// text values. The blocking transfer runs on the thread pool; its result is handed back on
/// the main thread, where all state lives.
class RemoteConfigService {
public:
    explicit RemoteConfigService(RemoteConfigOptions options);
    /// Aborts a transfer in flight, as does the engine's shutdown.
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    /// Completes at once when values younger than `cacheExpirationSeconds` are held.
    engine::Task<void> FetchAsync(double cacheExpirationSeconds);
    /// Makes the fetched values the active ones; false when nothing was fetched.
    bool Activate();
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const;
    /// Empty when the key is not active.
    std::string GetString(const std::string& key) const;

    /// The instance for `--config-url` or the settings asset; throws `RemoteConfigError` for
    /// an unusable address; null when none is set.
    static std::shared_ptr<RemoteConfigService> CreateDefaultInstance();
    /// `engine`'s address override (the command line); empty uses the settings asset.
    static void SetDefaultUrl(engine::Engine& engine, std::string url);
    static std::string DefaultUrl();

    /// The blocking GET of `options.url`: key → text. Throws `RemoteConfigError`.
    static std::map<std::string, std::string> Download(const RemoteConfigOptions& options,
                                                       const std::atomic<bool>& cancel);
    /// The answer's body, a JSON object of texts: key → text. Throws `RemoteConfigError`.
    static std::map<std::string, std::string> ParseAnswer(const std::string& body);

private:
    struct State {
        RemoteConfigOptions options;
        std::atomic<bool> cancel{false};
        std::map<std::string, std::string> fetched;
        std::map<std::string, std::string> active;
        bool hasFetched = false;
        /// Seconds since the epoch of the last successful fetch.
        double fetchedAt = 0.0;
    };
    static engine::Task<void> Fetch(std::shared_ptr<State> state);
    static engine::Task<std::map<std::string, std::string>> StartDownload(
        std::shared_ptr<State> state);
    static void LoadCacheFile(State& state);
    static void SaveCacheFile(const State& state);

    std::shared_ptr<State> state_;
    /// Cancels the transfer when the engine shuts down.
    engine::Subscription quitting_;
};

}  // namespace corvane::configs
