#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Fields.h"

namespace engine {

class Light;
class Material;
struct Texture;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class DefaultReflectionMode { Skybox, Custom };
std::span<const EnumName<AmbientMode>> EnumNames(AmbientMode);
std::span<const EnumName<FogMode>> EnumNames(FogMode);
std::span<const EnumName<DefaultReflectionMode>> EnumNames(DefaultReflectionMode);

/// Third-order spherical harmonics: 9 coefficients for each of red, green and blue.
using AmbientProbe = std::array<float, 27>;

/// The global lighting and atmosphere every camera renders with. Colours are RGBA 0-1 (sRGB).
/// A plain value: read it whole with `Current()`, change it, write it back with `Apply`.
struct RenderEnvironment {
    /// The sky material (colours "_SkyColor", "_HorizonColor", "_GroundColor", float
    /// "_Exponent"); null clears to the camera's background colour.
    std::shared_ptr<Material> skybox;
    /// Null picks the first enabled light.
    Handle<Light> sun;
    Vec4 subtractiveShadowColor{0.42f, 0.48f, 0.63f, 1.0f};

    /// Skybox and Custom light like Trilight from the sky material's colours.
    AmbientMode ambientMode = AmbientMode::Trilight;
    Vec4 ambientSkyColor{0.55f, 0.65f, 0.8f, 1.0f};
    Vec4 ambientEquatorColor{0.45f, 0.45f, 0.45f, 1.0f};
    Vec4 ambientGroundColor{0.25f, 0.22f, 0.2f, 1.0f};
    /// Default 1.
    float ambientIntensity = 1.0f;
    /// The flat ambient colour.
    Vec4 ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
    AmbientProbe ambientProbe{};

    std::shared_ptr<Texture> customReflection;
    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;
    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    int defaultReflectionResolution = 128;

    bool fog = false;
    /// Linear fog, metres from the camera. Defaults 0 and 300.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    FogMode fogMode = FogMode::ExponentialSquared;
    Vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Exponential fogs, per metre. Default 0.01.
    float fogDensity = 0.01f;

    float haloStrength = 0.5f;
    float flareStrength = 1.0f;
    float flareFadeSpeed = 3.0f;

    /// The environment in effect.
    static const RenderEnvironment& Current();
    /// Replaces the environment in effect with `env`.
    static void Apply(const RenderEnvironment& env);
    /// Back to the defaults above (no sky, no sun).
    static void Reset();
};

}  // namespace engine
