/*
 * Enables saving under the Initial blocking context and returns an already completed task, so
 * nothing suspends.
 */
#include "framework/corvane/saves/TryUnblockSavesCommand.h"

#include "framework/corvane/saves/SaveContext.h"

namespace corvane::saves {

engine::Task<void> TryUnblockSavesCommand::Execute() {
    context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
    return engine::CompletedTask();
}

}  // namespace corvane::saves
