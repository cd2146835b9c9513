#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace engine {

struct Bitmap;
class UiSystem;

/// Draws the canvases of a `UiSystem` with OpenGL 3.3 over the rendered scene: one shader,
/// textures uploaded from bitmaps on first use and dropped when the bitmap goes. GL objects
/// are created on the first draw, so it can exist before the context; the context must be
/// current while it draws and when it is destroyed. It leaves depth testing off and blending on.
class UiRenderer {
public:
    explicit UiRenderer(UiSystem& ui);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws every canvas on a drawable of `width` × `height` pixels and makes that the
    /// `Screen` size.
    void Draw(int width, int height);
    /// Draws on every notice of `overlay` (the renderer's after-scene hook).
    void Connect(Event<int, int>& overlay);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    struct Texture {
        std::weak_ptr<const Bitmap> bitmap;
        unsigned id = 0;
    };

    void CreateGl();
    void BeginPass(int width, int height);
    unsigned TextureFor(const std::shared_ptr<const Bitmap>& bitmap);
    void Flush(unsigned texture);
    void PurgeTextures();

    UiSystem& ui_;
    Subscription overlay_;
    bool created_ = false;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
    int screenUniform_ = -1;
    std::vector<Vertex> batch_;
    std::map<const Bitmap*, Texture> textures_;
};

}  // namespace engine
