#pragma once

#include "framework/corvane/core/Module.h"

namespace game::levelbased {

/// "Game.LevelBased": the level model (levels, their order and configs, state, play time,
/// attempts, the level parent's holder), the level signals and the sequences that take a level
/// from its preparation through the battle to the next one.
class LevelBasedInstaller : public corvane::core::ModuleInstaller {
public:
    std::string Name() const override { return "Game.LevelBased"; }
    std::shared_ptr<corvane::core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;
};

}  // namespace game::levelbased
