#pragma once

#include <memory>

#include "engine/core/Subscription.h"

namespace engine {
class Engine;
class RenderSystem;
class Window;
}  // namespace engine

namespace corvane::debugpanel {

class DebugPanel;
class DeviceInfoPanelVisibility;
class FpsPanelVisibility;

/// Draws a `DebugPanel` and the FPS and device-info overlays with Dear ImGui over the game:
/// after the game's frame and its UI, before the frame is presented (so screenshots hold it).
/// It sees the window's events first; while it has the pointer or the keyboard the game gets
/// none of them. F1 opens and closes the panel where the panel allows it. One at a time; needs
/// the window's GL context.
class ImGuiPanelView {
public:
    /// Either visibility may be null (its overlay is never drawn).
    ImGuiPanelView(engine::Engine& engine, engine::Window& window, engine::RenderSystem& renderer,
                   std::shared_ptr<DebugPanel> panel, std::shared_ptr<FpsPanelVisibility> fps,
                   std::shared_ptr<DeviceInfoPanelVisibility> device);
    ~ImGuiPanelView();
    ImGuiPanelView(const ImGuiPanelView&) = delete;
    ImGuiPanelView& operator=(const ImGuiPanelView&) = delete;

private:
    void Filter(const void* event, bool& kept);
    void Draw();
    void DrawPanel();
    /// Draws above `bottom` (pixels from the top); returns the bottom of the next overlay.
    float DrawFps(float bottom);
    void DrawDeviceInfo(float bottom);

    engine::Engine& engine_;
    engine::Window& window_;
    std::shared_ptr<DebugPanel> panel_;
    std::shared_ptr<FpsPanelVisibility> fps_;
    std::shared_ptr<DeviceInfoPanelVisibility> device_;
    engine::Subscription events_;
    engine::Subscription overlay_;
};

}  // namespace corvane::debugpanel
