#pragma once

#include "framework/corvane/core/Module.h"

namespace game::flow {

/// "Game.Flow": the splash, the game-started gate and the start-up sequence bound to `StartApp`.
class GameFlowInstaller : public corvane::core::ModuleInstaller {
public:
    std::string Name() const override { return "Game.Flow"; }
    std::shared_ptr<corvane::core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;
};

/// Makes the flow's component types known to templates and scenes.
void RegisterFlowComponents();

}  // namespace game::flow
