#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// Draws built frames. The GL backend needs a current OpenGL 3.3 core context for its whole
/// life; the null backend draws nothing (headless runs).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Pixels.
    virtual glm::ivec2 DrawableSize() const = 0;
    /// Draws `frame` into the back buffer and adds its draw calls to `stats`.
    virtual void Draw(const RenderFrame& frame, RenderStats& stats) = 0;
    /// The frame just drawn, before `Present`.
    virtual Image ReadPixels() = 0;
    virtual void Present() = 0;
    /// False for the null backend.
    virtual bool DrawsPixels() const = 0;
};

/// Where the GL backend draws: the window's default framebuffer.
struct RenderSurface {
    std::function<glm::ivec2()> drawableSize;
    std::function<void()> present;
};

/// A backend of the given fixed size; `ReadPixels` gives the last clear colour.
std::unique_ptr<RenderBackend> MakeNullBackend(int width = 1280, int height = 720);
/// Compiles its shaders in the current context; throws `RenderError` when it cannot.
std::unique_ptr<RenderBackend> MakeGlBackend(RenderSurface surface);

}  // namespace engine
