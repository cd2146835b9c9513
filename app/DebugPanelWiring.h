#pragma once

#include <memory>
#include <string>

namespace engine {
class Container;
class Engine;
class RenderSystem;
class Window;
}  // namespace engine

namespace corvane::debugpanel {
class ImGuiPanelView;
}

namespace app {

struct DebugPanelSetup {
    /// `--debug-panel`: open at start; in release builds also what lets F1 toggle the panel.
    bool open = false;
    /// The tab shown first when open at start; empty: the first.
    std::string tab;
};

/// Sets the application's debug panel up once its container is built: whether F1 may toggle it
/// (always in development builds), whether it starts open, and with a window and a GL renderer
/// the view that draws it. Null when there is no view (headless, no panel module).
std::unique_ptr<corvane::debugpanel::ImGuiPanelView> AttachDebugPanel(
    engine::Container& container, engine::Engine& engine, engine::Window* window,
    engine::RenderSystem* renderer, const DebugPanelSetup& setup);

}  // namespace app
