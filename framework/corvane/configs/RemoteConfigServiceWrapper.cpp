/*
 * Adapts the remote service to the config source interface, logging each step. The service pointer
 * may be null, so each method that uses it has a fallback: an already completed fetch, false, no
 * keys or an empty text. Values are handed on together with the newline marker replacement.
 */
#include "framework/corvane/configs/RemoteConfigServiceWrapper.h"

#include "engine/log/Log.h"
#include "framework/corvane/configs/RemoteConfigService.h"

namespace corvane::configs {

RemoteConfigServiceWrapper::RemoteConfigServiceWrapper() {
    try {
        service_ = RemoteConfigService::CreateDefaultInstance();
        if (!service_)
            engine::Log::Info("RC: no remote config service address set");
    } catch (const std::exception& e) {
        // A bad address or unreadable settings must not stop construction; the pointer stays null
        // and the wrapper acts as a source without values.
        engine::Log::Error(e.what());
    }
}

engine::Task<void> RemoteConfigServiceWrapper::FetchAsync() {
    engine::Log::Info("RC: fetch requested");
    if (!service_)
        return engine::CompletedTask();
    return service_->FetchAsync(CacheExpirationSeconds);
}

bool RemoteConfigServiceWrapper::ApplyFetched() {
    engine::Log::Info("RC: activation requested");
    return service_ ? service_->Activate() : false;
}

std::vector<std::string> RemoteConfigServiceWrapper::GetKeys(const std::string& configNamespace) {
    if (!service_)
        return {};
    std::vector<std::string> keys = service_->GetKeysByPrefix(configNamespace);
    std::string joined;
    for (size_t i = 0; i < keys.size(); ++i)
        joined += (i > 0 ? ", " : "") + keys[i];
    engine::Log::Info("RC: keys " + joined);
    return keys;
}

std::unique_ptr<IConfigValueWrapper> RemoteConfigServiceWrapper::GetValue(const std::string& key,
                                                                          const std::string&) {
    // An absent key gives an empty text here and does not throw.
    std::string raw = service_ ? service_->GetString(key) : std::string();
    return std::make_unique<ConfigValueWrapper>(raw, &ReplaceNewlineMarkers);
}

void RemoteConfigServiceWrapper::LogExceptionDetails(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const RemoteConfigError& e) {
        engine::Log::Error(engine::Format("RC: error code {0}", e.Code()));
        engine::Log::Error(e.what());
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    } catch (...) {
        engine::Log::Error("unknown error");
    }
}

}  // namespace corvane::configs
