#pragma once

#include "framework/corvane/core/Module.h"

namespace vexmoor::input {

/// "Vexmoor.Input": the pointer provider, the debug hot keys, the joystick and the input
/// settings ("Settings/Input/CustomInputSettings").
class InputInstaller : public corvane::core::ModuleInstaller {
public:
    std::string Name() const override { return "Vexmoor.Input"; }
    std::shared_ptr<corvane::core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;
};

}  // namespace vexmoor::input
