/*
 * Copies a scene's settings into the shared render environment when the component wakes.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Awake() {
    // Starting from the current value keeps what this component has no member for, such as
    // reflections, the ambient probe, halo and flare settings.
    RenderEnvironment env = RenderEnvironment::Current();
    env.skybox = hasSkybox ? Material::FromDesc(skybox) : nullptr;
    env.sun = sun;
    env.ambientMode = ambientMode;
    env.ambientSkyColor = ambientSkyColor;
    env.ambientEquatorColor = ambientEquatorColor;
    env.ambientGroundColor = ambientGroundColor;
    env.ambientIntensity = ambientIntensity;
    env.ambientLight = ambientLight;
    env.fog = fog;
    env.fogMode = fogMode;
    env.fogColor = fogColor;
    env.fogStartDistance = fogStartDistance;
    env.fogEndDistance = fogEndDistance;
    env.fogDensity = fogDensity;
    RenderEnvironment::Apply(env);
}

}  // namespace engine
