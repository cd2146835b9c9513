/*
 * Declares the component through which a scene carries its sky, sun, ambient and fog settings.
 * Describe exposes each member by name to the field reader, and Awake then copies them into the
 * shared environment in one step. Changing a member after Awake has no effect on rendering until
 * Awake runs again.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderEnvironment.h"

namespace engine {

/// A scene's render environment: on Awake it writes these values into
/// `RenderEnvironment::Current()` (a scene loaded later overwrites them). The members mirror
/// `RenderEnvironment`; an unnamed, colourless sky description means no sky.
class RenderSettings : public Component {
public:
    MaterialDesc skybox;
    // When false, Awake stores a null sky and does not read `skybox`.
    bool hasSkybox = true;
    // If this is unset or its light is disabled, RenderSystem uses the first enabled light
    // instead.
    Handle<Light> sun;
    // The defaults from here down repeat those of RenderEnvironment, so change both together.
    AmbientMode ambientMode = AmbientMode::Trilight;
    Vec4 ambientSkyColor{0.55f, 0.65f, 0.8f, 1.0f};
    Vec4 ambientEquatorColor{0.45f, 0.45f, 0.45f, 1.0f};
    Vec4 ambientGroundColor{0.25f, 0.22f, 0.2f, 1.0f};
    float ambientIntensity = 1.0f;
    Vec4 ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float fogDensity = 0.01f;

    void Awake() override;

    // A new setting needs a member, a line here and a copy in Awake; without the line here,
    // documents cannot set it.
    template <typename F>
    static void Describe(F& f) {
        f.Field("skybox", &RenderSettings::skybox);
        f.Field("hasSkybox", &RenderSettings::hasSkybox);
        f.Field("sun", &RenderSettings::sun);
        f.Field("ambientMode", &RenderSettings::ambientMode);
        f.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
        f.Field("ambientEquatorColor", &RenderSettings::ambientEquatorColor);
        f.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
        f.Field("ambientIntensity", &RenderSettings::ambientIntensity);
        f.Field("ambientLight", &RenderSettings::ambientLight);
        f.Field("fog", &RenderSettings::fog);
        f.Field("fogMode", &RenderSettings::fogMode);
        f.Field("fogColor", &RenderSettings::fogColor);
        f.Field("fogStartDistance", &RenderSettings::fogStartDistance);
        f.Field("fogEndDistance", &RenderSettings::fogEndDistance);
        f.Field("fogDensity", &RenderSettings::fogDensity);
    }
};

}  // namespace engine
