#pragma once

namespace engine {

/// Registers the render components for scenes and templates: "Camera", "MeshRenderer",
/// "Light", "ParticleSystem", "RenderSettings". Idempotent.
void RegisterRenderComponents();

}  // namespace engine
