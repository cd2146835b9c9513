/*
 * Owns the single SDL window and its OpenGL 3.3 core context, and turns SDL events into engine
 * state and notifications. Construction starts video, creates the window and context, then
 * subscribes to the engine's `beforeFrame`, which from then on drains the event queue. Each event
 * is first handled here (quit, F11, focus, resize), then offered to the filter event, and reaches
 * `onSdlEvent` only if no filter kept it. Rendering code reaches the window through the two
 * callbacks of `Surface`.
 */
#include "engine/window/Window.h"

#include <dlfcn.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Set at the end of a successful construction, so a constructor that throws leaves it null and
// another attempt is possible.
Window* gWindow = nullptr;

/// Mesa's driver modules are unloaded when the video subsystem quits, which turns their
/// one-off allocations into leaks the leak checker cannot attribute; pinning them avoids that.
void PinGlDrivers() {
    for (const char* name :
         {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        // The result is ignored, so a library that is absent is skipped. RTLD_NODELETE keeps a
        // loaded one mapped until the process ends.
        dlopen(name, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    }
}

SDL_Window* AsWindow(void* w) {
    return static_cast<SDL_Window*>(w);
}

}  // namespace

Window::Window(Engine& engine, WindowOptions options) : engine_(engine) {
    if (gWindow != nullptr)
        throw std::logic_error("Only one Window may exist at a time");
    PinGlDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("Cannot start the video system: ") + SDL_GetError());
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_ != nullptr)
        context_ = SDL_GL_CreateContext(AsWindow(window_));
    if (context_ == nullptr) {
        // Copied before the cleanup, whose own SDL calls could replace the message. The cleanup is
        // done by hand because a throwing constructor never runs the destructor.
        std::string error = SDL_GetError();
        if (window_ != nullptr)
            SDL_DestroyWindow(AsWindow(window_));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("Cannot create an OpenGL 3.3 core window: " + error);
    }
    SDL_GL_MakeCurrent(AsWindow(window_), context_);
    // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent.
    SetVsync(options.vsync);
    if (options.fullscreen)
        SetFullscreen(true);
    gWindow = this;
    pump_ = engine_.beforeFrame.Subscribe([this] { PumpEvents(); });
}

Window::~Window() {
    // Unsubscribed first so no frame pumps events into a dying window; then the context goes
    // before its window, and both before the video subsystem.
    pump_.Reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(AsWindow(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gWindow = nullptr;
}

Window* Window::TryGet() {
    return gWindow;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(AsWindow(window_), &size.x, &size.y);
    return size;
}

// Pixels, where `Size` gives screen coordinates: at a display scale of 2, an 800 × 600 window
// yields 1600 × 1200.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(AsWindow(window_), &size.x, &size.y);
    return size;
}

void Window::SetFullscreen(bool fullscreen) {
    // The flag follows only a successful switch, so the next F11 toggles from the real state.
    if (SDL_SetWindowFullscreen(AsWindow(window_),
                                fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
}

void Window::SetVsync(bool vsync) {
    if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync)
        Log::Warning(std::string("Vertical sync is not available: ") + SDL_GetError());
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(AsWindow(window_));
}

RenderSurface Window::Surface() {
    // Both callbacks capture `this`, so the surface must not be used after the window is
    // destroyed.
    return RenderSurface{[this] { return DrawableSize(); }, [this] { SwapBuffers(); }};
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(&event);
        bool kept = false;
        onFilterSdlEvent.Invoke(&event, kept);
        if (!kept)
            onSdlEvent.Invoke(&event);
    }
}

void Window::Handle(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    if (event.type == SDL_QUIT) {
        engine_.App().RequestQuit();
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
               event.key.repeat == 0) {
        SetFullscreen(!fullscreen_);
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                SetFocused(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                // Queried afresh because the event carries screen coordinates, while listeners get
                // pixels.
                glm::ivec2 size = DrawableSize();
                onResized.Invoke(size.x, size.y);
                break;
            }
            default:
                break;
        }
    }
}

void Window::SetFocused(bool focused) {
    Application& app = engine_.App();
    // Repeated notices stop here, so `onPause` fires only on a change: true on losing focus, false
    // on regaining it.
    if (app.isFocused == focused)
        return;
    app.isFocused = focused;
    app.onPause.Invoke(!focused);
}

}  // namespace engine
