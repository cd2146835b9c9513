#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::debugpanel {

/// The panel's tabs, in the order they are drawn: Options, Cheats, Levels, Saves.
const std::vector<std::string>& PanelTabNames();

/// "Corvane.DebugPanel": the debug panel's content (`DebugPanel`), its Options, Cheats and
/// Saves tabs, the "Panel opacity" option and, in development builds, the polling of the debug
/// hot keys. Drawing it is the host's business: headless runs have the content and no pixels.
class DebugPanelInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.DebugPanel"; }
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace corvane::debugpanel
