/*
 * Holds the one shared RenderEnvironment and the name tables for its enums. Readers get a
 * reference through Current, and writers replace the whole value through Apply or Reset, so a
 * partial change means copy, edit, apply.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

RenderEnvironment& Global() {
    return EngineLocal<RenderEnvironment>();
}

// An enumerator without a row here has no text form, and KnownEnum reports it as unknown; grow the
// array size together with the enum.
constexpr std::array<EnumName<AmbientMode>, 4> kAmbientNames{{
    {"Skybox", AmbientMode::Skybox},
    {"Trilight", AmbientMode::Trilight},
    {"Flat", AmbientMode::Flat},
    {"Custom", AmbientMode::Custom},
}};
constexpr std::array<EnumName<FogMode>, 3> kFogNames{{
    {"Linear", FogMode::Linear},
    {"Exponential", FogMode::Exponential},
    {"ExponentialSquared", FogMode::ExponentialSquared},
}};
constexpr std::array<EnumName<DefaultReflectionMode>, 2> kReflectionNames{{
    {"Skybox", DefaultReflectionMode::Skybox},
    {"Custom", DefaultReflectionMode::Custom},
}};

}  // namespace

// The argument only selects the overload; its value is ignored.
std::span<const EnumName<AmbientMode>> EnumNames(AmbientMode) {
    return kAmbientNames;
}
std::span<const EnumName<FogMode>> EnumNames(FogMode) {
    return kFogNames;
}
std::span<const EnumName<DefaultReflectionMode>> EnumNames(DefaultReflectionMode) {
    return kReflectionNames;
}

// This is the live object, so a reference kept across Apply or Reset sees the new values.
const RenderEnvironment& RenderEnvironment::Current() {
    return Global();
}

void RenderEnvironment::Apply(const RenderEnvironment& env) {
    Global() = env;
}

void RenderEnvironment::Reset() {
    Global() = RenderEnvironment{};
}

}  // namespace engine
