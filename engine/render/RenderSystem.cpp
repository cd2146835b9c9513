/*
 * Turns the enabled renderers into one RenderFrame per render event and hands it to the backend.
 * BuildFrame sets up the view and sun first, then gathers mesh instances into per-batch groups,
 * flattens these into one matrix array and collects the particles. The frame, statistics and
 * pending groups are members reused between frames, so each step must reset what it fills.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderEnvironment.h"

namespace engine {
namespace {
// Not owning: the constructor sets it and the destructor clears it.
RenderSystem* gSystem = nullptr;
}

size_t RenderSystem::BatchKeyHash::operator()(const BatchKey& k) const {
    size_t h = std::hash<uint64_t>()(k.mesh);
    // The shifts make the result depend on mixing order, so equal mesh and material hashes do not
    // cancel out as they would with a plain XOR.
    h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ (k.subMesh * 0x85ebca6bu);
}

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    // Thrown before gSystem is assigned, so a refused second system leaves the first one
    // registered.
    if (gSystem != nullptr)
        throw std::logic_error("Only one RenderSystem may exist at a time");
    gSystem = this;
    renderHook_ = engine_.onRender.Subscribe([this] { Render(); });
}

RenderSystem::~RenderSystem() {
    // Unsubscribing comes first so that a render event cannot reach a system that is being torn
    // down.
    renderHook_.Reset();
    gSystem = nullptr;
}

RenderSystem* RenderSystem::TryGet() {
    return gSystem;
}

void RenderSystem::Render() {
    BuildFrame();
    backend_->Draw(frame_, stats_);
    onOverlay.Invoke(frame_.width, frame_.height);
    // Read back after the overlay has drawn and before Present. Clearing the flag makes one
    // request capture one frame.
    if (captureRequested_) {
        captureRequested_ = false;
        capture_ = backend_->ReadPixels();
    }
    backend_->Present();
}

// Hands over the image and empties the slot, so a second call gives nothing until another capture
// is made.
std::optional<Image> RenderSystem::TakeCapture() {
    return std::exchange(capture_, std::nullopt);
}

const RenderFrame& RenderSystem::BuildFrame() {
    glm::ivec2 size = backend_->DrawableSize();
    frame_.width = size.x;
    frame_.height = size.y;
    frame_.environment = &RenderEnvironment::Current();
    stats_ = RenderStats{};
    // The view must be set before the two collectors: meshes are culled with its matrices and
    // particles are sorted by them.
    SetUpView();
    SetUpSun();
    CollectMeshes();
    CollectParticles();
    return frame_;
}

void RenderSystem::SetUpView() {
    Camera* camera = Camera::Main();
    // A drawable with zero width or height counts as having no camera, which also keeps the aspect
    // ratio below from dividing by zero. The clear colour still comes from the camera if one
    // exists.
    frame_.hasCamera = camera != nullptr && frame_.width > 0 && frame_.height > 0;
    frame_.clearColor = camera != nullptr ? camera->backgroundColor : noCameraColor;
    if (!frame_.hasCamera)
        return;
    frame_.view = camera->ViewMatrix();
    frame_.projection = camera->ProjectionMatrix(static_cast<float>(frame_.width) /
                                                 static_cast<float>(frame_.height));
    frame_.eye = camera->GetTransform().Position();
}

void RenderSystem::SetUpSun() {
    const RenderEnvironment& env = RenderEnvironment::Current();
    Light* sun = env.sun.Get();
    // An assigned sun that is gone or disabled falls back to the first enabled light, if there is
    // one.
    if (sun == nullptr || !sun->IsActiveAndEnabled())
        sun = Light::Enabled().empty() ? nullptr : Light::Enabled().front();
    frame_.hasSun = sun != nullptr;
    // The sun fields keep the previous frame's values here, so readers must check hasSun first.
    if (sun == nullptr)
        return;
    frame_.sunDirection = SafeNormalize(sun->GetTransform().Forward());
    frame_.sunColor = sun->color;
    frame_.sunIntensity = sun->intensity;
    frame_.shadows = sun->shadows;
    frame_.shadowStrength = sun->shadowStrength;
}

void RenderSystem::CollectMeshes() {
    // Runs before the clearing below, so an empty entry is one that the previous frame did not
    // use. A batch last used in frame 1 is cleared in frame 2 and erased in frame 3, while batches
    // still in use keep their vectors' capacity.
    std::erase_if(pending_, [](const auto& entry) { return entry.second.IsEmpty(); });
    for (auto& [key, pending] : pending_) {
        for (auto& group : pending.groups)
            group.clear();
    }
    frame_.casterBounds = Bounds{};
    anyCaster_ = false;
    std::optional<Frustum> frustum;
    if (frame_.hasCamera)
        frustum = Frustum::FromViewProjection(frame_.projection * frame_.view);
    for (Renderer* renderer : Renderer::Enabled()) {
        auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
        if (meshRenderer != nullptr && meshRenderer->GetMesh())
            AddRenderer(*meshRenderer, frustum ? &*frustum : nullptr);
    }
    Flatten();
}

// Sorts one renderer into the groups that Flatten relies on. Without a camera the frustum is null
// and everything counts as visible.
void RenderSystem::AddRenderer(const MeshRenderer& renderer, const Frustum* frustum) {
    ++stats_.renderers;
    Bounds bounds = renderer.WorldBounds();
    bool visible = frustum == nullptr || frustum->Intersects(bounds);
    if (!visible)
        ++stats_.culled;
    // A hidden caster goes on, since its shadow may still fall into view.
    if (!visible && !renderer.castShadows)
        return;
    int group = !visible ? 2 : renderer.castShadows ? 1 : 0;
    const auto& mesh = renderer.GetMesh();
    const Mat4& world = renderer.GetTransform().WorldMatrix();
    for (uint32_t s = 0; s < mesh->SubMeshes().size(); ++s) {
        Pending& p = pending_[BatchKey{mesh->Id(), renderer.MaterialForSubMesh(s), s}];
        if (!p.mesh)
            p.mesh = mesh;
        p.groups[group].push_back(world);
    }
    if (!renderer.castShadows)
        return;
    // The first caster replaces the default box instead of growing it, so that box never stretches
    // the shadow area. Hidden casters count too.
    if (anyCaster_)
        frame_.casterBounds.Encapsulate(bounds);
    else
        frame_.casterBounds = bounds;
    anyCaster_ = true;
}

void RenderSystem::Flatten() {
    frame_.batches.clear();
    frame_.instances.clear();
    for (const auto& [key, pending] : pending_) {
        if (pending.IsEmpty())
            continue;
        auto first = static_cast<uint32_t>(frame_.instances.size());
        const auto& groups = pending.groups;
        auto count = [&groups](int g) { return static_cast<uint32_t>(groups[g].size()); };
        // Visible casters sit in the middle so both passes can share them. With groups of 3, 2 and
        // 4 and first = 10, the main pass draws 5 instances from 10, the shadow pass draws 6 from
        // 13, and the next batch starts at 19.
        DrawBatch batch{pending.mesh,        key.material,     key.subMesh,        first,
                        count(0) + count(1), first + count(0), count(1) + count(2)};
        for (const auto& group : groups)
            frame_.instances.insert(frame_.instances.end(), group.begin(), group.end());
        stats_.instances += batch.instanceCount;
        frame_.batches.push_back(std::move(batch));
    }
    stats_.batches = frame_.batches.size();
}

// Particle systems are counted as renderers but are not tested against the frustum.
void RenderSystem::CollectParticles() {
    frame_.particles.clear();
    for (Renderer* renderer : Renderer::Enabled()) {
        auto* system = dynamic_cast<ParticleSystem*>(renderer);
        if (system == nullptr)
            continue;
        ++stats_.renderers;
        for (const Particle& p : system->Particles())
            frame_.particles.push_back(
                {system->WorldPosition(p), system->SizeOf(p), system->ColorOf(p)});
    }
    if (frame_.hasCamera) {
        const Mat4& view = frame_.view;
        // Sorts the quads of all systems together by descending view-space z, so systems can
        // interleave. Without a camera they stay in collection order.
        std::sort(frame_.particles.begin(), frame_.particles.end(),
                  [&view](const ParticleQuad& a, const ParticleQuad& b) {
                      return (view * Vec4(a.position, 1.0f)).z > (view * Vec4(b.position, 1.0f)).z;
                  });
    }
    stats_.particles = frame_.particles.size();
}

}  // namespace engine
