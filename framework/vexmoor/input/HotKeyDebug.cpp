/*
 * Injects and stores debug actions, then polls them from a snapshot, so one registered during a
 * pass waits for the next call.
 */
#include "framework/vexmoor/input/HotKeyDebug.h"

#include "engine/di/Container.h"
#include "framework/vexmoor/input/DebugAction.h"

namespace vexmoor::input {

void HotKeyDebug::RegisterAction(std::shared_ptr<DebugAction> action) {
    // Without a container the action is still stored, but nothing here injects it later.
    if (container_ != nullptr)
        action->InjectFrom(*container_);
    actions_.push_back(std::move(action));
}

void HotKeyDebug::UpdateActions() {
    // A copy: an action may register another one.
    const std::vector<std::shared_ptr<DebugAction>> actions = actions_;
    for (const auto& action : actions) {
        if (action->IsTriggered())
            action->Action();
    }
}

}  // namespace vexmoor::input
