#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/core/ContextInstallersHolder.h"

namespace corvane::core {

/// Runs every module initializer in module order; an error stops the rest and fails the step.
class StartModulesCommand : public commands::Command {
public:
    StartModulesCommand(std::shared_ptr<ContextInstallersHolder> holder,
                        engine::Container& container)
        : holder_(std::move(holder)), container_(container) {}
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<ContextInstallersHolder> holder_;
    engine::Container& container_;
};

}  // namespace corvane::core
