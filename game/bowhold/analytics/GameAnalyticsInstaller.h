#pragma once

#include "framework/corvane/core/Module.h"

namespace game::bowhold {

/// "Game.Analytics": the routers that report the game's events through the analytics facade.
class GameAnalyticsInstaller : public corvane::core::ModuleInstaller {
public:
    std::string Name() const override { return "Game.Analytics"; }
    corvane::core::Priority Priority() const override { return corvane::core::Priority::High; }
    void InstallBindings() override;
};

}  // namespace game::bowhold
