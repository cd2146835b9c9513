/*
 * Waits for the remote configs or the time limit, fills the configurables, and leaves the cache
 * update running on its own. A std::exception from the wait or from a fill is logged and ends the
 * filling, but the cache update still starts.
 */
#include "framework/corvane/configs/ApplyFetchedConfigsCommand.h"

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"

namespace corvane::configs {
namespace {

engine::Task<void> RemoteWait() {
    co_await engine::Delay(ApplyFetchedConfigsCommand::RemoteWaitSeconds);
}

}  // namespace

engine::Task<void> ApplyFetchedConfigsCommand::Execute() {
    bool wasLoaded = false;
    try {
        engine::Task<void> wait = remote_->WaitFor(RemoteWait());
        co_await wait;
        // Read before filling and handed on, so UpdateCache acts on the state at the end of the
        // wait even if the fetch finishes meanwhile.
        wasLoaded = remote_->IsLoaded();
        for (const Configurable& configurable : configurables_->Configurables())
            filler_->Fill(&configurable);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error while applying fetched configs: ") + e.what());
    }
    // Nobody keeps this task, so UpdateCache is static and takes its pointers by value: they must
    // stay valid after this command is destroyed.
    engine::Task<void> update = UpdateCache(remote_, cache_, cacheSaver_, wasLoaded);
    (void)update;
}

engine::Task<void> ApplyFetchedConfigsCommand::UpdateCache(std::shared_ptr<IConfigFetcher> remote,
                                                           std::shared_ptr<IConfigCache> cache,
                                                           std::shared_ptr<CacheSaver> saver,
                                                           bool wasLoaded) {
    if (!wasLoaded) {
        engine::Task<void> fetch = remote->Wait();
        co_await fetch;
        for (const auto& [key, text] : remote->GetLateConfigPairs())
            cache->UpdateConfig(key, text);
    }
    saver->Save();
}

}  // namespace corvane::configs
