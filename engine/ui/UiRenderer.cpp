/*
 * Draws the nodes collected by UiSystem as textured, coloured triangles. For each node Prepare
 * yields vertices, a bitmap and a colour; TextureFor maps the bitmap to a GL texture, and Draw
 * converts the vertices to screen pixels and appends them to batch_. Flush issues the batch
 * whenever the texture changes and once at the end, so painter's order is kept. BeginPass must
 * come before any texture lookup, since it creates the GL objects on the first draw and sets the
 * state that Flush relies on.
 */
#include "engine/ui/UiRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Positions arrive in screen pixels with y upwards; position / screen * 2 - 1 maps them to clip
// space, so on an 800 wide screen x = 400 becomes 0.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 screen;
out vec2 fragUv;
out vec4 fragColour;
void main() {
    fragUv = uv;
    fragColour = colour;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragment = R"(#version 330 core
in vec2 fragUv;
in vec4 fragColour;
uniform sampler2D image;
out vec4 result;
void main() { result = texture(image, fragUv) * fragColour; })";

GLuint Upload(int width, int height, const uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter needs mipmaps, and only level 0 is uploaded; without this the
    // texture would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

/// Where a label's bitmap of `size` units goes inside `rect` for its alignment.
Rect AlignText(const Rect& rect, Vec2 size, TextAnchor anchor) {
    // Anchors count row by row from the top-left, three to a row, so the enum's order matters:
    // value 5 gives fx = 1 and fy = 0.5, the middle of the right edge.
    const int a = static_cast<int>(anchor);
    const float fx = (a % 3) * 0.5f;
    const float fy = 1.0f - (a / 3) * 0.5f;
    return {rect.min + (rect.size - size) * Vec2(fx, fy), size};
}

struct Drawable {
    std::vector<UiVertex> vertices;
    std::shared_ptr<const Bitmap> bitmap;
    Vec4 colour{1.0f};
};

Vec4 TintFor(const UiNode& node);

/// What a node draws; none when it draws nothing visible. Throws `UiAssetError`.
std::optional<Drawable> Prepare(const UiNode& node) {
    if (!node.graphic)
        return std::nullopt;
    Drawable out;
    out.colour = node.graphic->color * TintFor(node);
    if (auto* image = dynamic_cast<UiImage*>(node.graphic)) {
        out.bitmap = image->SpriteBitmap();
        out.vertices = image->BuildGeometry(node.placement.rect);
    } else if (auto* text = dynamic_cast<Text*>(node.graphic)) {
        if (text->GetText().empty())
            return std::nullopt;
        out.bitmap = text->Rasterize(node.scale);
        // The bitmap is rasterized in pixels, so dividing by the scale returns to canvas units:
        // 200 pixels at scale 2 take up 100 units.
        const Vec2 size = Vec2(out.bitmap->width, out.bitmap->height) / node.scale;
        out.vertices = QuadGeometry(AlignText(node.placement.rect, size, text->alignment));
        // Only alpha is applied to text here; the bitmap's own red, green and blue reach the
        // screen unchanged by the tint.
        out.colour = Vec4(1.0f, 1.0f, 1.0f, out.colour.a);
    }
    out.colour.a *= node.alpha;
    if (out.vertices.empty() || out.colour.a <= 0.0f)
        return std::nullopt;
    return out;
}

Vec4 TintFor(const UiNode& node) {
    Vec4 tint(1.0f);
    for (const Selectable* s : node.object->GetComponents<Selectable>()) {
        // Only selectables on the same object are considered, and if several target this graphic
        // the last one's colour wins.
        if (s->targetGraphic == node.graphic)
            tint = s->StateColor();
    }
    return tint;
}

}  // namespace

UiRenderer::UiRenderer(UiSystem& ui) : ui_(ui) {}

UiRenderer::~UiRenderer() {
    // Without a draw there are no GL objects, and perhaps no context to delete them in.
    if (!created_)
        return;
    for (auto& [key, texture] : textures_)
        glDeleteTextures(1, &texture.id);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void UiRenderer::Connect(Event<int, int>& overlay) {
    overlay_ = overlay.Subscribe([this](int w, int h) { Draw(w, h); });
}

void UiRenderer::CreateGl() {
    created_ = true;
    program_ = gl::LinkProgram(kVertex, kFragment);
    screenUniform_ = glGetUniformLocation(program_, "screen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // Byte offsets follow the float order in Vertex: uv comes after two floats (8 bytes), colour
    // after four (16). Reordering its fields means changing these too.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
    // One white texel lets plain colour share the sprite shader, as white times the vertex colour
    // is that colour.
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white);
}

unsigned UiRenderer::TextureFor(const std::shared_ptr<const Bitmap>& bitmap) {
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0)
        return white_;
    Texture& texture = textures_[bitmap.get()];
    // The key is a bare address, which a new bitmap can reuse after an old one is freed; the weak
    // pointer tells the two apart and forces a fresh upload.
    if (texture.id != 0 && texture.bitmap.lock() == bitmap)
        return texture.id;
    if (texture.id != 0)
        glDeleteTextures(1, &texture.id);
    texture = {bitmap, Upload(bitmap->width, bitmap->height, bitmap->rgba.data())};
    return texture.id;
}

void UiRenderer::PurgeTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // An expired weak pointer means that nobody owns the bitmap any longer, so its texture
        // goes too. Erasing returns the next iterator, hence no increment in that branch.
        if (it->second.bitmap.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void UiRenderer::Flush(unsigned texture) {
    if (batch_.empty())
        return;
    // Bound on each flush because Upload leaves its own new texture bound.
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

void UiRenderer::BeginPass(int width, int height) {
    if (!created_)
        CreateGl();
    PurgeTextures();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending over an opaque target keeps it opaque: source 0.5
    // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void UiRenderer::Draw(int width, int height) {
    // Set before Collect, which lays out the canvases for this size; UiSystem::Raycast reads it
    // later for the same layout.
    Screen::SetSize(width, height);
    const std::vector<UiNode> nodes = ui_.Collect(Screen::Size());
    BeginPass(width, height);
    // Read after BeginPass, because white_ is 0 until the first pass has created it.
    unsigned bound = white_;
    for (const UiNode& node : nodes) {
        std::optional<Drawable> drawable;
        try {
            drawable = Prepare(node);
        } catch (const std::exception& e) {
            Log::Warning(std::string("UI: ") + e.what());
            // Disabling the graphic keeps a broken asset from being retried and logged on each
            // frame. It is not null here, as Prepare returns early without one.
            node.graphic->SetEnabled(false);
        }
        if (!drawable)
            continue;
        const unsigned texture = TextureFor(drawable->bitmap);
        // Only neighbours in draw order share a batch: textures A, A, B, A take three draws, since
        // merging the last A with the first two would paint it below B.
        if (texture != bound) {
            Flush(bound);
            bound = texture;
        }
        const Vec4& colour = drawable->colour;
        for (const UiVertex& v : drawable->vertices) {
            // Transforming here, not in the shader, lets nodes with different placements share one
            // draw.
            const Vec2 p = node.placement.LocalToScreen(v.position);
            batch_.push_back({p.x, p.y, v.uv.x, v.uv.y, colour.r, colour.g, colour.b, colour.a});
        }
    }
    Flush(bound);
    glBindVertexArray(0);
}

}  // namespace engine
