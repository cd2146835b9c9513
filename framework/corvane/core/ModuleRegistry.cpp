/*
 * Creates module objects from the registered factories and provides the registry shared by the
 * whole program.
 */
#include "framework/corvane/core/ModuleRegistry.h"

namespace corvane::core {

std::vector<std::unique_ptr<IModuleInstaller>> ModuleRegistry::CreateAll() const {
    std::vector<std::unique_ptr<IModuleInstaller>> modules;
    for (const auto& entry : entries_) {
        if (auto module = entry.create())
            modules.push_back(std::move(module));
    }
    return modules;
}

ModuleRegistry& ModuleRegistry::Program() {
    // Constructed on the first call, so it exists whenever registration code asks for it.
    static ModuleRegistry registry;
    return registry;
}

}  // namespace corvane::core
