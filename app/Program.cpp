#include "app/Program.h"

#include "framework/corvane/core/CoreInstaller.h"
#include "framework/corvane/core/ModuleRegistry.h"
#include "framework/corvane/core/Registration.h"
#include "game/flow/GameFlowInstaller.h"

namespace app {

void RegisterProgram() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    corvane::core::RegisterCoreComponents();
    game::flow::RegisterFlowComponents();

    auto& modules = corvane::core::ModuleRegistry::Program();
    modules.RegisterAutoInstalled<corvane::core::CoreInstaller>();
    modules.RegisterAutoInstalled<game::flow::GameFlowInstaller>();
}

}  // namespace app
