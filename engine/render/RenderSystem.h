#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;
class MeshRenderer;
class RenderBackend;
struct Frustum;

/// Draws the loaded scenes through a backend at the engine's render phase: the main camera's
/// view of every enabled renderer, batched by mesh, sub-mesh and material (one instanced draw
/// per batch), lit by the sun and the render environment. With no camera it clears to
/// `noCameraColor`. One exists at a time.
class RenderSystem {
public:
    RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* TryGet();

    /// Builds the frame from the scene, draws it, fires `onOverlay`, captures when asked, then
    /// presents. The engine's render phase calls it.
    void Render();
    /// Builds the frame without drawing it (benchmarks, tests).
    const RenderFrame& BuildFrame();
    /// The frame drawn next is read back before it is presented; `TakeCapture` gives it.
    void RequestCapture() { captureRequested_ = true; }
    std::optional<Image> TakeCapture();

    RenderBackend& Backend() { return *backend_; }
    const RenderStats& Stats() const { return stats_; }
    const RenderFrame& LastFrame() const { return frame_; }

    /// Fired after the 3D pass with the drawable width and height in pixels, before the frame
    /// is presented. On the GL backend the default framebuffer is bound with a full viewport,
    /// depth test off and alpha blending on.
    Event<int, int> onOverlay;
    /// sRGB. Default dark grey-blue.
    Vec4 noCameraColor{0.1f, 0.12f, 0.16f, 1.0f};

private:
    struct BatchKey {
        uint64_t mesh;
        const Material* material;
        uint32_t subMesh;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& k) const;
    };
    struct Pending {
        std::shared_ptr<const Mesh> mesh;
        /// Visible non-casters, visible casters, hidden casters.
        std::vector<Mat4> groups[3];
        bool IsEmpty() const { return groups[0].empty() && groups[1].empty() && groups[2].empty(); }
    };

    void SetUpView();
    void SetUpSun();
    void CollectMeshes();
    void AddRenderer(const MeshRenderer& renderer, const Frustum* frustum);
    void CollectParticles();
    void Flatten();

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    Subscription renderHook_;
    RenderFrame frame_;
    RenderStats stats_;
    std::unordered_map<BatchKey, Pending, BatchKeyHash> pending_;
    bool anyCaster_ = false;
    bool captureRequested_ = false;
    std::optional<Image> capture_;
};

}  // namespace engine
