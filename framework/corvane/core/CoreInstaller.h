#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::core {

/// "Corvane.Core": the frame routine provider and the `StartApp` signal.
class CoreInstaller : public ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Core"; }
    corvane::core::Priority Priority() const override { return Priority::Highest; }
    void InstallBindings() override;
};

}  // namespace corvane::core
