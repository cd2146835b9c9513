#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Engine;

/// The window or its OpenGL context cannot be created (no display, no GL driver).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Bowhold";
    /// Client size in screen coordinates. Defaults 1280 × 720.
    int width = 1280;
    int height = 720;
    /// Waits for the display's refresh on present. Default off.
    bool vsync = false;
    bool fullscreen = false;
};

/// The game window: resizable, with an OpenGL 3.3 core context made current on the main thread
/// for its whole life. Every frame (before the scene operations) it pumps the platform's events,
/// re-publishes each through `onSdlEvent`, maps focus changes to the application's `isFocused`
/// and `onPause`, a close request to `RequestQuit`, and F11 to a fullscreen toggle.
/// One exists at a time.
class Window {
public:
    /// Throws `WindowError`.
    Window(Engine& engine, WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* TryGet();

    /// Screen coordinates (what mouse events use).
    glm::ivec2 Size() const;
    /// Pixels of the default framebuffer.
    glm::ivec2 DrawableSize() const;
    bool IsFullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);
    void SetVsync(bool vsync);
    void SwapBuffers();
    /// Handles every pending event; the engine's `beforeFrame` calls it.
    void PumpEvents();
    /// The surface the GL render backend draws to.
    RenderSurface Surface();

    /// The `SDL_Window*` and its GL context, for tools that draw with the platform directly.
    void* NativeWindow() const { return window_; }
    void* GlContext() const { return context_; }

    /// Each platform event before `onSdlEvent`; a listener that sets the flag keeps the event
    /// from `onSdlEvent` (an overlay that has the pointer or keyboard). The window's own
    /// handling (quit, focus, fullscreen key) does not depend on it.
    Event<const void*, bool&> onFilterSdlEvent;
    /// Each platform event that no filter kept; the argument is a `const SDL_Event*`.
    Event<const void*> onSdlEvent;
    /// Drawable width and height after a size change, pixels.
    Event<int, int> onResized;

private:
    void Handle(const void* event);
    void SetFocused(bool focused);

    Engine& engine_;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    Subscription pump_;
};

}  // namespace engine
