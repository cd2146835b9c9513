#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("name", &MaterialFloat::name);
        f.Field("value", &MaterialFloat::value);
    }
};

struct MaterialColor {
    std::string name;
    Vec4 value{1.0f};

    template <typename F>
    static void Describe(F& f) {
        f.Field("name", &MaterialColor::name);
        f.Field("value", &MaterialColor::value);
    }
};

struct MaterialDesc;

/// Surface parameters shared by the renderers that use it: a main colour plus named float and
/// colour parameters. The lit shader reads "_Smoothness" (0-1, default 0.2) and "_Emission"
/// (0-1, default 0); the sky reads colours "_SkyColor", "_HorizonColor", "_GroundColor" and float
/// "_Exponent". Renderers sharing one material instance are drawn in one batch.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, Vec4 color = Vec4(1.0f))
        : name_(std::move(name)), color_(color) {}

    const std::string& GetName() const { return name_; }
    /// Main colour, RGBA 0-1 (sRGB). Default white.
    const Vec4& GetColor() const { return color_; }
    void SetColor(const Vec4& color) { color_ = color; }

    void SetFloat(std::string_view name, float value);
    /// `fallback` when the parameter was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Vec4& value);
    Vec4 GetColor(std::string_view name, const Vec4& fallback) const;

    /// Built from a scene description. A named description shares one instance per name while
    /// any user holds it, so renderers naming the same material batch together.
    static std::shared_ptr<Material> FromDesc(const MaterialDesc& desc);

private:
    std::string name_;
    Vec4 color_{1.0f};
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> colors_;
};

/// A material as written in scenes and templates.
struct MaterialDesc {
    std::string name;
    Vec4 color{1.0f};
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;

    template <typename F>
    static void Describe(F& f) {
        f.Field("name", &MaterialDesc::name);
        f.Field("color", &MaterialDesc::color);
        f.Field("floats", &MaterialDesc::floats);
        f.Field("colors", &MaterialDesc::colors);
    }
};

}  // namespace engine
