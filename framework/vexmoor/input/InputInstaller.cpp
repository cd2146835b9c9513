/*
 * Binds the input services and their settings into the container as the input module. Nothing is
 * created or started by hand here, and the module initializer has no work to do.
 */
#include "framework/vexmoor/input/InputInstaller.h"

#include "framework/corvane/commands/FromResourceSettings.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/HotKeyDebug.h"
#include "framework/vexmoor/input/InputProvider.h"
#include "framework/vexmoor/input/Joystick.h"

namespace vexmoor::input {

namespace {

class InputInitializer : public corvane::core::IModuleInitializer {
public:
    void Prepare() override {}
};

}  // namespace

std::shared_ptr<corvane::core::IModuleInitializer> InputInstaller::ModuleInitializer() {
    return std::make_shared<InputInitializer>();
}

void InputInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    // Bound by interfaces only, so users ask for the interface; the joystick and the settings
    // below are also bound as their own types.
    c.BindInterfacesTo<InputProvider>().AsSingle();
    c.BindInterfacesTo<HotKeyDebug>().AsSingle();
    c.BindInterfacesAndSelfTo<Joystick>().AsSingle();
    corvane::commands::FromResourceSettings(c.BindInterfacesAndSelfTo<CustomInputSettings>(),
                                            "Settings/Input");
}

}  // namespace vexmoor::input
