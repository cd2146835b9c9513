/*
 * Plain value types holding a copy of the render environment, split into groups that can also be
 * applied one at a time. Copying a snapshot shares its texture and material. Nothing is validated
 * here; the functions that write the values to the environment check them first.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderEnvironment.h"

namespace talvo::environment {

struct AmbientRenderSettingsSetup {
    engine::AmbientMode ambientMode = engine::AmbientMode::Trilight;
    engine::Vec4 ambientSkyColor{};
    engine::Vec4 ambientEquatorColor{};
    engine::Vec4 ambientGroundColor{};
    float ambientIntensity = 1.0f;
    engine::Vec4 ambientLight{};
    engine::AmbientProbe ambientProbe{};
};

struct ReflectionsRenderSettingsSetup {
    // Shared ownership keeps the texture alive for as long as the snapshot holds it.
    std::shared_ptr<engine::Texture> customReflection;
    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;
    engine::DefaultReflectionMode defaultReflectionMode = engine::DefaultReflectionMode::Skybox;
    int defaultReflectionResolution = 128;
};

struct FogRenderSettingsSetup {
    // Switches fog on or off; the other fields are saved and restored either way.
    bool fog = false;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
    engine::Vec4 fogColor{};
    float fogDensity = 0.01f;
};

struct HaloRenderSettingsSetup {
    float haloStrength = 0.5f;
};

struct FlareRenderSettingsSetup {
    float flareStrength = 1.0f;
    float flareFadeSpeed = 3.0f;
};

/// One snapshot of the global render environment. Scenes are named and not objects, so the
/// source scene is kept by name ("" when no scene was active).
struct RenderSettingsSetup {
    std::string SourceScene;
    std::shared_ptr<engine::Material> skybox;
    // A handle does not keep the light alive, so it may be gone by the time the snapshot is
    // applied.
    engine::Handle<engine::Light> sun;
    engine::Vec4 subtractiveShadowColor{};
    AmbientRenderSettingsSetup ambientSettings;
    ReflectionsRenderSettingsSetup reflectionsSettings;
    FogRenderSettingsSetup fogSettings;
    HaloRenderSettingsSetup haloSettings;
    FlareRenderSettingsSetup flareSettings;
};

}  // namespace talvo::environment
