/*
 * Runs the config startup sequence, in which the local fetch must finish before its pairs can
 * become remote defaults.
 */
#include "framework/corvane/configs/InitConfigsFetchingCommand.h"

namespace corvane::configs {

engine::Task<void> InitConfigsFetchingCommand::Execute() {
    cacheSaver_->LoadOrStartEmpty();
    local_->StartFetching();
    engine::Task<void> localFetch = local_->Wait();
    co_await localFetch;
    remote_->SetDefault(local_->GetAllConfigPairs());
    remote_->StartFetching();
}

}  // namespace corvane::configs
