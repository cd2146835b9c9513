/*
 * Adds the module's component types to the global registry under fixed names; resource files that
 * refer to a component by name depend on these strings staying unchanged.
 */
#include "framework/vexmoor/input/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "framework/vexmoor/input/InputLogger.h"
#include "framework/vexmoor/input/Joystick.h"
#include "framework/vexmoor/input/JoystickView.h"

namespace vexmoor::input {

void RegisterInputComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<JoystickView>("JoystickView");
    registry.Register<InputLogger>("InputLogger");
}

}  // namespace vexmoor::input
