#pragma once

#include <string>

#include "framework/corvane/core/Module.h"

namespace corvane::ui {

/// "Corvane.Ui": the UI builder (also as `IWindowsChecker`).
class UiInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Ui"; }
    core::Priority Priority() const override { return core::Priority::Simple; }
    void InstallBindings() override;
};

}  // namespace corvane::ui
