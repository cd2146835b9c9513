#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/configs/CacheSaver.h"
#include "framework/corvane/configs/ConfigCache.h"
#include "framework/corvane/configs/ConfigFetcher.h"
#include "framework/corvane/configs/ConfigTypeFiller.h"
#include "framework/corvane/configs/ConfigurableProvider.h"

namespace corvane::configs {

/// Waits up to `RemoteWaitSeconds` for the remote texts, fills every config object, then
/// updates and saves the config cache in the background.
class ApplyFetchedConfigsCommand : public commands::Command {
public:
    /// Unscaled seconds. 5.
    static constexpr double RemoteWaitSeconds = 5.0;

    ApplyFetchedConfigsCommand(engine::Named<"Remote", IConfigFetcher> remote,
                               std::shared_ptr<IConfigurableProvider> configurables,
                               std::shared_ptr<ConfigTypeFiller> filler,
                               std::shared_ptr<IConfigCache> cache,
                               std::shared_ptr<CacheSaver> cacheSaver)
        : remote_(std::move(remote.value)),
          configurables_(std::move(configurables)),
          filler_(std::move(filler)),
          cache_(std::move(cache)),
          cacheSaver_(std::move(cacheSaver)) {}
    engine::Task<void> Execute() override;

    /// Saves at once when the remote texts came in time; otherwise after the fetch ended and
    /// every text of the late answer went through the cache rules, so a later run can apply
    /// it. Its errors reach nobody.
    static engine::Task<void> UpdateCache(std::shared_ptr<IConfigFetcher> remote,
                                          std::shared_ptr<IConfigCache> cache,
                                          std::shared_ptr<CacheSaver> saver, bool wasLoaded);

private:
    std::shared_ptr<IConfigFetcher> remote_;
    std::shared_ptr<IConfigurableProvider> configurables_;
    std::shared_ptr<ConfigTypeFiller> filler_;
    std::shared_ptr<IConfigCache> cache_;
    std::shared_ptr<CacheSaver> cacheSaver_;
};

}  // namespace corvane::configs
