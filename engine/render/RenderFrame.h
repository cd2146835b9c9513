#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Light.h"

namespace engine {

class Material;
class Mesh;
struct RenderEnvironment;

/// Instances of one sub-mesh of one mesh drawn with one material. Its instances in
/// `RenderFrame::instances` are laid out as: visible non-casters, visible casters, hidden
/// casters; the main pass draws the first two groups, the shadow pass the last two.
struct DrawBatch {
    std::shared_ptr<const Mesh> mesh;
    const Material* material = nullptr;
    uint32_t subMesh = 0;
    /// Main pass: index of the first instance and how many.
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    /// Shadow pass.
    uint32_t shadowFirst = 0;
    uint32_t shadowCount = 0;
};

struct ParticleQuad {
    Vec3 position{0.0f};
    /// Edge, metres.
    float size = 0.0f;
    Vec4 color{1.0f};
};

/// Everything a backend needs to draw one frame; built by the `RenderSystem` from the scene.
struct RenderFrame {
    int width = 0;
    int height = 0;
    /// False with no camera: the backend only clears to `clearColor`.
    bool hasCamera = false;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 eye{0.0f};
    /// sRGB.
    Vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    const RenderEnvironment* environment = nullptr;

    bool hasSun = false;
    /// The direction the sunlight travels (unit).
    Vec3 sunDirection{0.0f, -1.0f, 0.0f};
    Vec4 sunColor{1.0f};
    float sunIntensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    /// World box of every shadow caster; the shadow map covers it.
    Bounds casterBounds;

    std::vector<DrawBatch> batches;
    /// Local-to-world matrices of every batch's instances, batch after batch.
    std::vector<Mat4> instances;
    /// Sorted far to near.
    std::vector<ParticleQuad> particles;
};

/// What the last frame submitted.
struct RenderStats {
    size_t renderers = 0;
    size_t batches = 0;
    /// Instances drawn in the main pass.
    size_t instances = 0;
    /// Renderers outside the camera's view (still drawn into the shadow map when casting).
    size_t culled = 0;
    size_t particles = 0;
    /// Backend draw calls (0 on the null backend).
    size_t drawCalls = 0;
};

}  // namespace engine
