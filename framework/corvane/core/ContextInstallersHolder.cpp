/*
 * Gathers the initializers at construction and shares their ownership, so repeated reads return
 * the same initializer objects.
 */
#include "framework/corvane/core/ContextInstallersHolder.h"

namespace corvane::core {

ContextInstallersHolder::ContextInstallersHolder(const std::vector<IModuleInstaller*>& modules) {
    for (IModuleInstaller* module : modules) {
        if (auto initializer = module->ModuleInitializer())
            initializers_.push_back(std::move(initializer));
    }
}

}  // namespace corvane::core
