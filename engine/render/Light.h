#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/resources/Fields.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };
std::span<const EnumName<LightShadows>> EnumNames(LightShadows);

/// A directional light shining along its transform's +z: the sun. The render environment names
/// the sun; without one the first enabled light serves.
class Light : public Component {
public:
    /// RGBA 0-1 (sRGB). Default warm white.
    Vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    /// Default 1.
    float intensity = 1.0f;
    /// Default soft (filtered shadow-map edges).
    LightShadows shadows = LightShadows::Soft;
    /// 0 (no darkening) to 1 (shadowed parts get ambient light only). Default 1.
    float shadowStrength = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;
    static const std::vector<Light*>& Enabled();

    template <typename F>
    static void Describe(F& f) {
        f.Field("color", &Light::color);
        f.Field("intensity", &Light::intensity);
        f.Field("shadows", &Light::shadows);
        f.Field("shadowStrength", &Light::shadowStrength);
    }
};

}  // namespace engine
