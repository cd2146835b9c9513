#pragma once

#include <memory>
#include <vector>

#include "framework/corvane/core/Module.h"

namespace corvane::core {

/// The modules' initializers in module order (modules without one left out).
class ContextInstallersHolder {
public:
    /// Reads each module's `ModuleInitializer` once.
    explicit ContextInstallersHolder(const std::vector<IModuleInstaller*>& modules);
    /// A fresh copy of the list on every read.
    std::vector<std::shared_ptr<IModuleInitializer>> ModuleInitializers() const {
        return initializers_;
    }

private:
    std::vector<std::shared_ptr<IModuleInitializer>> initializers_;
};

}  // namespace corvane::core
