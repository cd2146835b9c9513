/*
 * Keeps a list of the reasons that hold saving back, repeats included: each disable appends an
 * entry and each enable takes one out, so saving stays blocked until the list is empty.
 */
#include "framework/corvane/saves/SaveContext.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace corvane::saves {

std::string ToString(SaveBlockingContext context) {
    switch (context) {
        case SaveBlockingContext::Initial:
            return "Initial";
        case SaveBlockingContext::Tutorial:
            return "Tutorial";
        case SaveBlockingContext::Reloading:
            return "Reloading";
        case SaveBlockingContext::Debug:
            return "Debug";
    }
    // Reached for a value outside the enumerators: a cast 7 prints as "7".
    return std::to_string(static_cast<int32_t>(context));
}

void SaveContext::ApplyBehaviour(SaveBehaviour saveBehaviour, SaveBlockingContext context) {
    if (saveBehaviour == SaveBehaviour::SaveDisabled) {
        // Entries are not merged, so two disables with Tutorial need two enables before that
        // reason is gone.
        blockers_.push_back(context);
        return;
    }
    auto found = std::find(blockers_.begin(), blockers_.end(), context);
    if (found == blockers_.end()) {
        engine::Log::Error(engine::Format(
            "trying to remove {0} blocking context when it wasn't blocking!", ToString(context)));
        return;
    }
    blockers_.erase(found);
}

}  // namespace corvane::saves
