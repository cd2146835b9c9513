#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/configs/CacheSaver.h"
#include "framework/corvane/configs/ConfigFetcher.h"

namespace corvane::configs {

/// Loads the config cache and the local texts, hands them to the remote fetcher as defaults
/// and starts the remote fetch without waiting for it.
class InitConfigsFetchingCommand : public commands::Command {
public:
    InitConfigsFetchingCommand(std::shared_ptr<CacheSaver> cacheSaver,
                               engine::Named<"Local", IConfigFetcher> local,
                               engine::Named<"Remote", IConfigFetcher> remote)
        : cacheSaver_(std::move(cacheSaver)),
          local_(std::move(local.value)),
          remote_(std::move(remote.value)) {}
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<CacheSaver> cacheSaver_;
    std::shared_ptr<IConfigFetcher> local_;
    std::shared_ptr<IConfigFetcher> remote_;
};

}  // namespace corvane::configs
