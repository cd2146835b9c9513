/*
 * Downloads a JSON object of texts over HTTP, keeps it in a cache file between runs and answers
 * key lookups from it. Values pass through two maps in the shared `State`: a fetch or the cache
 * file fills `fetched`, and `Activate` copies that into `active`, which the getters read. Callers
 * therefore fetch, activate and then read. Running work holds its own reference to `State`, so it
 * can outlive the service object, whose destructor only raises the cancel flag.
 */
#include "framework/corvane/configs/RemoteConfigService.h"

#include <chrono>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "engine/async/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/TextDepth.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/configs/HttpTransfer.h"

namespace corvane::configs {
namespace {

struct RemoteConfigSettings {
    /// Empty: no remote service.
    std::string url;
    template <typename F>
    static void Describe(F& f) {
        f.Field("url", &RemoteConfigSettings::url);
    }
};

/// The command line's address for one engine; empty uses the settings asset.
struct UrlOverride {
    std::string url;
};

// Wall-clock time, since the value is stored in the cache file and compared in a later run, where
// a steady clock's reading would mean nothing.
double Now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// All or nothing: {"a": "1", "b": 2} throws because of `b`, and `a` is lost with it. The code is 0
// because neither the transfer nor the HTTP status failed.
std::map<std::string, std::string> ParseBody(const std::string& body) {
    if (std::optional<std::string> deep = engine::JsonTooDeep(body))
        throw RemoteConfigError("Remote config response is " + *deep, 0);
    // With exceptions turned off, broken text comes back as a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded())
        throw RemoteConfigError("Remote config response is not JSON", 0);
    if (!json.is_object())
        throw RemoteConfigError("Remote config response is not a JSON object", 0);
    std::map<std::string, std::string> values;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it->is_string())
            throw RemoteConfigError("Remote config value of " + it.key() + " is not a string", 0);
        values[it.key()] = it->get<std::string>();
    }
    return values;
}

bool UsableUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigOptions options)
    : state_(std::make_shared<State>()) {
    state_->options = std::move(options);
    LoadCacheFile(*state_);
    // The engine joins its thread pool before the containers that hold this service go, so a
    // transfer in flight is cancelled when the engine begins to shut down.
    if (engine::Engine* engine = engine::Engine::TryGet()) {
        quitting_ = engine->App().onQuit.Subscribe([state = state_] { state->cancel = true; });
    }
}

RemoteConfigService::~RemoteConfigService() {
    state_->cancel = true;
}

std::map<std::string, std::string> RemoteConfigService::Download(const RemoteConfigOptions& options,
                                                                 const std::atomic<bool>& cancel) {
    HttpRequest request;
    request.url = options.url;
    request.timeoutMs = options.timeoutMs;
    request.connectTimeoutMs = options.connectTimeoutMs;
    request.maxAnswerBytes = options.maxResponseBytes;
    // The request keeps only the flag's address, so the flag must live until `PerformHttp`
    // returns.
    request.cancel = &cancel;
    HttpAnswer answer = PerformHttp(request);
    // Tested before the transfer code, so an oversized answer is reported with its limit and not
    // as a general transfer failure.
    if (answer.tooLarge) {
        throw RemoteConfigError(
            engine::Format("Remote config response exceeds {0} bytes", options.maxResponseBytes),
            CURLE_WRITE_ERROR);
    }
    if (answer.transferCode != 0)
        throw RemoteConfigError("Remote config fetch failed: " + answer.transferError,
                                answer.transferCode);
    if (answer.status != 200)
        throw RemoteConfigError(engine::Format("Remote config server answered {0}", answer.status),
                                answer.status);
    return ParseBody(answer.body);
}

std::map<std::string, std::string> RemoteConfigService::ParseAnswer(const std::string& body) {
    return ParseBody(body);
}

engine::Task<void> RemoteConfigService::FetchAsync(double cacheExpirationSeconds) {
    // A fetch time in the future (a clock set back, an edited file) counts as expired.
    const double age = Now() - state_->fetchedAt;
    // With an expiration of 3600, values aged 1200 seconds are kept, while an age of exactly 3600
    // fetches again. Values read from the cache file count too.
    if (state_->hasFetched && age >= 0.0 && age < cacheExpirationSeconds)
        return engine::CompletedTask();
    return Fetch(state_);
}

engine::Task<std::map<std::string, std::string>> RemoteConfigService::StartDownload(
    std::shared_ptr<State> state) {
    // The lambda's copy of the pointer keeps the options and the cancel flag alive while the pool
    // thread uses them.
    return engine::RunOnPool([state]() { return Download(state->options, state->cancel); });
}

// Static, with the pointer taken by value: the coroutine frame owns the state and never touches
// `this`. If the download throws at `co_await`, nothing below runs, so the earlier values and
// their fetch time stay.
engine::Task<void> RemoteConfigService::Fetch(std::shared_ptr<State> state) {
    engine::Task<std::map<std::string, std::string>> download = StartDownload(state);
    std::map<std::string, std::string> values = co_await download;
    state->fetched = std::move(values);
    state->hasFetched = true;
    state->fetchedAt = Now();
    SaveCacheFile(*state);
}

bool RemoteConfigService::Activate() {
    if (!state_->hasFetched)
        return false;
    // A copy, not a move: `fetched` must stay filled because `hasFetched` remains true and a later
    // call copies it again.
    state_->active = state_->fetched;
    return true;
}

// Keys come in the map's ascending order; an empty prefix matches every active key.
std::vector<std::string> RemoteConfigService::GetKeysByPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (const auto& entry : state_->active) {
        if (entry.first.rfind(prefix, 0) == 0)
            keys.push_back(entry.first);
    }
    return keys;
}

// A missing key and a key with an empty text give the same result.
std::string RemoteConfigService::GetString(const std::string& key) const {
    auto found = state_->active.find(key);
    return found == state_->active.end() ? std::string() : found->second;
}

void RemoteConfigService::LoadCacheFile(State& state) {
    if (state.options.cacheFile.empty())
        return;
    try {
        auto text = engine::ReadFile(state.options.cacheFile);
        if (!text)
            return;
        if (std::optional<std::string> deep = engine::JsonTooDeep(*text))
            throw std::runtime_error(*deep);
        nlohmann::json json = nlohmann::json::parse(*text);
        // Values kept for another address are not used; the state stays as it was, so the next
        // fetch goes to the server.
        if (json.at("url").get<std::string>() != state.options.url)
            return;
        state.fetched = json.at("values").get<std::map<std::string, std::string>>();
        state.fetchedAt = json.at("fetchedAt").get<double>();
        // Set last, once every member has been read. A missing `fetchedAt` throws after `fetched`
        // is already filled, which is why the handler below clears the map.
        state.hasFetched = true;
        if (state.fetchedAt > Now())
            engine::Log::Warning(
                "RC: the kept remote configs have a fetch time in the future; they count as "
                "expired");
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("RC: ignoring unreadable remote config cache: ") +
                             e.what());
        state.fetched.clear();
        state.hasFetched = false;
    }
}

void RemoteConfigService::SaveCacheFile(const State& state) {
    if (state.options.cacheFile.empty())
        return;
    try {
        nlohmann::json json = {
            {"url", state.options.url}, {"fetchedAt", state.fetchedAt}, {"values", state.fetched}};
        engine::WriteFileAtomic(state.options.cacheFile, json.dump());
    } catch (const std::exception& e) {
        // Only logged: the fetched values are already in memory and stay usable for this run.
        engine::Log::Error(std::string("RC: could not keep the fetched configs: ") + e.what());
    }
}

void RemoteConfigService::SetDefaultUrl(engine::Engine& engine, std::string url) {
    engine.Local<UrlOverride>().url = std::move(url);
}

std::string RemoteConfigService::DefaultUrl() {
    engine::Engine* engine = engine::Engine::TryGet();
    // An override set to an empty text is passed over, and the settings asset decides.
    if (const UrlOverride* set = engine ? engine->FindLocal<UrlOverride>() : nullptr;
        set != nullptr && !set->url.empty())
        return set->url;
    const char* path = "Settings/RemoteConfigSettings";
    if (!engine::Resources::Exists(path))
        return {};
    return engine::Resources::LoadSettings<RemoteConfigSettings>(path)->url;
}

std::shared_ptr<RemoteConfigService> RemoteConfigService::CreateDefaultInstance() {
    std::string url = DefaultUrl();
    if (url.empty())
        return nullptr;
    if (!UsableUrl(url))
        throw RemoteConfigError("Remote config address must start with http:// or https://: " + url,
                                0);
    RemoteConfigOptions options;
    options.url = url;
    // Without an engine or a data folder `cacheFile` stays empty, which makes loading and saving
    // return at once.
    if (engine::Engine* engine = engine::Engine::TryGet();
        engine != nullptr && !engine->App().persistentDataPath.empty()) {
        options.cacheFile = engine->App().persistentDataPath + "/remote_configs.json";
    }
    return std::make_shared<RemoteConfigService>(std::move(options));
}

}  // namespace corvane::configs
