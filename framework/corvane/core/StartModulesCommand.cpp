/*
 * Runs the modules' start-up work directly inside Execute and returns its outcome as a task, so
 * exceptions don't leave the call itself.
 */
#include "framework/corvane/core/StartModulesCommand.h"

#include "engine/log/Log.h"

namespace corvane::core {

engine::Task<void> StartModulesCommand::Execute() {
    try {
        for (auto& initializer : holder_->ModuleInitializers()) {
            // Injection comes first because Prepare may use the injected dependencies.
            initializer->InjectFrom(container_);
            initializer->Prepare();
        }
    } catch (...) {
        engine::Log::Error(
            "<color=red>Error occured while starting game modules :( See the next error log for "
            "details</color>");
        return engine::FromException(std::current_exception());
    }
    return engine::CompletedTask();
}

}  // namespace corvane::core
