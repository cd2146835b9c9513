#pragma once

#include "framework/corvane/core/Module.h"

namespace game::bowhold {

/// "Game.Bowhold": the battle's services and settings, the game's signals, the sequence that
/// takes the loaded game scene to the first level, the coin currency and the game's debug
/// options. Installed after the framework and level-flow modules.
class BowholdInstaller : public corvane::core::ModuleInstaller {
public:
    std::string Name() const override { return "Game.Bowhold"; }
    corvane::core::Priority Priority() const override { return corvane::core::Priority::Low; }
    std::shared_ptr<corvane::core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;
};

}  // namespace game::bowhold
