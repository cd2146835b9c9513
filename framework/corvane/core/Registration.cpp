/*
 * Registers the core's component classes with the global component registry under fixed names. The
 * strings are independent of the C++ class names, so renaming a class doesn't change the name that
 * templates and scenes use.
 */
#include "framework/corvane/core/Registration.h"

#include "engine/di/SceneContext.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/corvane/core/AppContext.h"
#include "framework/corvane/core/AppRoot.h"
#include "framework/corvane/core/FrameRoutineProvider.h"

namespace corvane::core {

void RegisterCoreComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<engine::SceneContext>("SceneContext");
    registry.Register<engine::Text>("Text");
    registry.Register<AppContext>("AppContext");
    registry.Register<AppRoot>("AppRoot");
    registry.Register<FrameRoutineProvider>("FrameRoutineProvider");
}

}  // namespace corvane::core
