/*
 * Prepares the debug panel of a built container and, where there is a screen to draw on, makes the
 * view for it. The panel's state is set before the window and renderer are looked at, so a run
 * without a view still has its panel configured.
 */
#include "app/DebugPanelWiring.h"

#include "engine/di/Container.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "framework/corvane/core/Module.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/debugpanel/PanelVisibility.h"
#include "framework/corvane/debugpanel/imgui/ImGuiPanelView.h"

namespace app {

std::unique_ptr<corvane::debugpanel::ImGuiPanelView> AttachDebugPanel(
    engine::Container& container, engine::Engine& engine, engine::Window* window,
    engine::RenderSystem* renderer, const DebugPanelSetup& setup) {
    using namespace corvane::debugpanel;
    auto panel = container.TryResolve<DebugPanel>();
    if (!panel)
        return nullptr;
    const bool development = corvane::core::RunningBuildType() == corvane::core::BuildType::Debug;
    // In a release build started without the option both sides are false, so toggling stays off.
    panel->SetToggleAllowed(development || setup.open);
    panel->SetOpen(setup.open);
    if (!setup.tab.empty())
        panel->RequestTab(setup.tab);
    // A renderer alone is not enough: one whose backend draws no pixels gets no view either.
    if (window == nullptr || renderer == nullptr || !renderer->Backend().DrawsPixels())
        return nullptr;
    return std::make_unique<ImGuiPanelView>(engine, *window, *renderer, panel,
                                            container.TryResolve<FpsPanelVisibility>(),
                                            container.TryResolve<DeviceInfoPanelVisibility>());
}

}  // namespace app
