#pragma once

#include <memory>

#include "framework/corvane/commands/Command.h"
#include "framework/corvane/saves/SaveContext.h"

namespace corvane::saves {

/// Lifts the `Initial` block on saving; finishes at once.
class TryUnblockSavesCommand : public commands::Command {
public:
    explicit TryUnblockSavesCommand(std::shared_ptr<ISaveContext> context)
        : context_(std::move(context)) {}
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<ISaveContext> context_;
};

}  // namespace corvane::saves
