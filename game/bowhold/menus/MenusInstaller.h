#pragma once

#include "framework/corvane/core/Module.h"

namespace game::bowhold {

/// "Game.Menus": the pause and its Esc key. The menu windows are templates opened by the UI
/// builder; this binds what they share.
class MenusInstaller : public corvane::core::ModuleInstaller {
public:
    std::string Name() const override { return "Game.Menus"; }
    corvane::core::Priority Priority() const override { return corvane::core::Priority::Low; }
    void InstallBindings() override;
};

/// Registers "PauseWindow", "SettingsWindow", "PauseWindowOpener", "SettingsWindowOpener" and
/// the settings window's "AnalyticsSettingsToggle".
void RegisterMenuComponents();

}  // namespace game::bowhold
