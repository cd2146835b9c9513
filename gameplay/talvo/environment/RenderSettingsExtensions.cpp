/*
 * Copies the engine's global render environment into snapshots, and writes whole snapshots, groups
 * or single values back. A write that carries numbers or modes is checked first, and the first bad
 * value throws. Only then is a copy of the current environment changed and applied in one call, so
 * a refused value leaves nothing half written. The fields of each group are paired once, and both
 * directions use that list.
 */
#include "gameplay/talvo/environment/RenderSettingsExtensions.h"

#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/FieldChecks.h"

namespace talvo::environment {
namespace {

using engine::RenderEnvironment;

// Ends the check that called it by throwing. The last words of the message stay true only while
// every check runs before `Modify`.
[[noreturn]] void Refuse(std::string_view field, const std::string& problem) {
    throw RenderSettingsError("Render settings field '" + std::string(field) + "' " + problem +
                              "; the render environment was left unchanged.");
}

void CheckFinite(std::string_view field, float value) {
    if (!std::isfinite(value))
        Refuse(field, "must be a finite number, got " + engine::detail::NumberText(value));
}

void CheckNonNegative(std::string_view field, float value) {
    // The finite check has to come first: NaN < 0 is false, so the sign test alone would let NaN
    // through.
    CheckFinite(field, value);
    if (value < 0.0f)
        Refuse(field, "must not be negative, got " + engine::detail::NumberText(value));
}

// Only finiteness is required, so channels below 0 or above 1 pass. The message names the colour
// field, not the channel.
void CheckColour(std::string_view field, const engine::Vec4& colour) {
    for (float channel : {colour.x, colour.y, colour.z, colour.w})
        CheckFinite(field, channel);
}

template <typename E>
void CheckEnum(std::string_view field, E value, std::string_view noun) {
    // The checker gives back a problem text or nothing, and nothing means the value is accepted.
    if (auto problem = engine::KnownEnum{noun}(value))
        Refuse(field, "holds an " + *problem);
}

void Check(const AmbientRenderSettingsSetup& s) {
    CheckEnum("ambientMode", s.ambientMode, "ambient mode");
    CheckColour("ambientSkyColor", s.ambientSkyColor);
    CheckColour("ambientEquatorColor", s.ambientEquatorColor);
    CheckColour("ambientGroundColor", s.ambientGroundColor);
    CheckNonNegative("ambientIntensity", s.ambientIntensity);
    CheckColour("ambientLight", s.ambientLight);
    // Probe coefficients may be negative, unlike the intensity, so they get only the finite check.
    for (float coefficient : s.ambientProbe)
        CheckFinite("ambientProbe", coefficient);
}

// Zero bounces pass but a zero resolution does not. `customReflection` is not checked, so a null
// texture is accepted in every mode.
void Check(const ReflectionsRenderSettingsSetup& s) {
    CheckNonNegative("reflectionIntensity", s.reflectionIntensity);
    if (s.reflectionBounces < 0)
        Refuse("reflectionBounces",
               "must not be negative, got " + std::to_string(s.reflectionBounces));
    CheckEnum("defaultReflectionMode", s.defaultReflectionMode, "reflection mode");
    if (s.defaultReflectionResolution <= 0)
        Refuse("defaultReflectionResolution",
               "must be positive, got " + std::to_string(s.defaultReflectionResolution));
}

// The distances may be negative and are not compared with each other; only the density has a lower
// bound. The values are checked even when `fog` is off.
void Check(const FogRenderSettingsSetup& s) {
    CheckFinite("fogStartDistance", s.fogStartDistance);
    CheckFinite("fogEndDistance", s.fogEndDistance);
    CheckEnum("fogMode", s.fogMode, "fog mode");
    CheckColour("fogColor", s.fogColor);
    CheckNonNegative("fogDensity", s.fogDensity);
}

void Check(const HaloRenderSettingsSetup& s) {
    CheckNonNegative("haloStrength", s.haloStrength);
}

void Check(const FlareRenderSettingsSetup& s) {
    CheckNonNegative("flareStrength", s.flareStrength);
    CheckNonNegative("flareFadeSpeed", s.flareFadeSpeed);
}

// Covers a whole snapshot except its skybox and sun, which are written unchecked. A new group
// needs a line here, in `WriteAll` and in `CopyCurrentSettings`, besides its own `Check` and
// `Pair` overloads.
void Check(const RenderSettingsSetup& s) {
    CheckColour("subtractiveShadowColor", s.subtractiveShadowColor);
    Check(s.ambientSettings);
    Check(s.reflectionsSettings);
    Check(s.fogSettings);
    Check(s.haloSettings);
    Check(s.flareSettings);
}

// Each `Pair` calls `op(environment field, group field)` for every field of one group, in the
// group's order; copying and writing both go through them, so the two cannot drift apart.
template <typename Env, typename Group, typename Op>
requires std::same_as<std::remove_const_t<Group>, AmbientRenderSettingsSetup>
void Pair(Env& env, Group& g, Op op) {
    // A field missing from this list is neither saved nor restored. The constraint ignores const
    // on the group, so one overload serves both `Write`, where the group is const, and `Read`,
    // where the environment is.
    op(env.ambientMode, g.ambientMode);
    op(env.ambientSkyColor, g.ambientSkyColor);
    op(env.ambientEquatorColor, g.ambientEquatorColor);
    op(env.ambientGroundColor, g.ambientGroundColor);
    op(env.ambientIntensity, g.ambientIntensity);
    op(env.ambientLight, g.ambientLight);
    op(env.ambientProbe, g.ambientProbe);
}

template <typename Env, typename Group, typename Op>
requires std::same_as<std::remove_const_t<Group>, ReflectionsRenderSettingsSetup>
void Pair(Env& env, Group& g, Op op) {
    op(env.customReflection, g.customReflection);
    op(env.reflectionIntensity, g.reflectionIntensity);
    op(env.reflectionBounces, g.reflectionBounces);
    op(env.defaultReflectionMode, g.defaultReflectionMode);
    op(env.defaultReflectionResolution, g.defaultReflectionResolution);
}

template <typename Env, typename Group, typename Op>
requires std::same_as<std::remove_const_t<Group>, FogRenderSettingsSetup>
void Pair(Env& env, Group& g, Op op) {
    op(env.fog, g.fog);
    op(env.fogStartDistance, g.fogStartDistance);
    op(env.fogEndDistance, g.fogEndDistance);
    op(env.fogMode, g.fogMode);
    op(env.fogColor, g.fogColor);
    op(env.fogDensity, g.fogDensity);
}

template <typename Env, typename Group, typename Op>
requires std::same_as<std::remove_const_t<Group>, HaloRenderSettingsSetup>
void Pair(Env& env, Group& g, Op op) {
    op(env.haloStrength, g.haloStrength);
}

template <typename Env, typename Group, typename Op>
requires std::same_as<std::remove_const_t<Group>, FlareRenderSettingsSetup>
void Pair(Env& env, Group& g, Op op) {
    op(env.flareStrength, g.flareStrength);
    op(env.flareFadeSpeed, g.flareFadeSpeed);
}

template <typename Group>
void Write(RenderEnvironment& env, const Group& group) {
    // The environment's field is the first argument in each pair, so assigning to it restores;
    // `Read` takes the same pairs and assigns the other way.
    Pair(env, group, [](auto& field, const auto& value) { field = value; });
}

template <typename Group>
void Read(const RenderEnvironment& env, Group& group) {
    Pair(env, group, [](const auto& field, auto& value) { value = field; });
}

/// In the order the snapshot lists them; `keepSun` leaves the environment's sun in place.
void WriteAll(RenderEnvironment& env, const RenderSettingsSetup& s, bool keepSun) {
    env.skybox = s.skybox;
    if (!keepSun)
        env.sun = s.sun;
    env.subtractiveShadowColor = s.subtractiveShadowColor;
    Write(env, s.ambientSettings);
    Write(env, s.reflectionsSettings);
    Write(env, s.fogSettings);
    Write(env, s.haloSettings);
    Write(env, s.flareSettings);
}

/// Applies a copy of the environment in effect changed by `change`.
template <typename Change>
void Modify(Change&& change) {
    // Starting from a copy keeps the fields that `change` does not touch, and if `change` throws,
    // the environment in effect has not been altered.
    RenderEnvironment env = RenderEnvironment::Current();
    change(env);
    RenderEnvironment::Apply(env);
}

template <typename Group>
void UseGroup(const Group& group) {
    // `Check` and `Write` choose their overloads by the group's type, so this one body serves all
    // five group setters.
    Check(group);
    Modify([&](RenderEnvironment& env) { Write(env, group); });
}

// No active scene gives an empty name, so a snapshot taken in that state matches again whenever no
// scene is active.
std::string ActiveSceneName() {
    const engine::Scene* scene = engine::Engine::Get().GetWorld().ActiveScene();
    return scene != nullptr ? scene->GetName() : std::string();
}

}  // namespace

std::unique_ptr<RenderSettingsSetup> RenderSettingsExtensions::CopyCurrentSettings() {
    const RenderEnvironment& env = RenderEnvironment::Current();
    auto s = std::make_unique<RenderSettingsSetup>();
    s->SourceScene = ActiveSceneName();
    s->skybox = env.skybox;
    s->sun = env.sun;
    s->subtractiveShadowColor = env.subtractiveShadowColor;
    Read(env, s->ambientSettings);
    Read(env, s->reflectionsSettings);
    Read(env, s->fogSettings);
    Read(env, s->haloSettings);
    Read(env, s->flareSettings);
    return s;
}

void RenderSettingsExtensions::UseRenderSettings(const RenderSettingsSetup& settings,
                                                 bool useSunSource) {
    Check(settings);
    // The environment keeps its sun only when both conditions hold. A snapshot from scene "A"
    // applied with true while "A" is active leaves the sun alone; with "B" active, or with false,
    // the snapshot's sun replaces it. The comparison is by name, so two scenes sharing a name
    // count as one.
    const bool keepSun = useSunSource && settings.SourceScene == ActiveSceneName();
    Modify([&](RenderEnvironment& env) { WriteAll(env, settings, keepSun); });
}

void RenderSettingsExtensions::UseAmbientRenderSettings(const AmbientRenderSettingsSetup& s) {
    UseGroup(s);
}
void RenderSettingsExtensions::UseReflectionsSettings(const ReflectionsRenderSettingsSetup& s) {
    UseGroup(s);
}
void RenderSettingsExtensions::UseFogRenderSettings(const FogRenderSettingsSetup& s) {
    UseGroup(s);
}
void RenderSettingsExtensions::UseHaloSettings(const HaloRenderSettingsSetup& s) {
    UseGroup(s);
}
void RenderSettingsExtensions::UseFlareSettings(const FlareRenderSettingsSetup& s) {
    UseGroup(s);
}

void RenderSettingsExtensions::UseSkyboxMaterial(std::shared_ptr<engine::Material> material) {
    // Null is passed on like any other material. Moving out of the parameter works because
    // `Modify` calls `change` once.
    Modify([&](RenderEnvironment& env) { env.skybox = std::move(material); });
}

void RenderSettingsExtensions::UseSunSource(engine::Handle<engine::Light> light) {
    Modify([&](RenderEnvironment& env) { env.sun = light; });
}

void RenderSettingsExtensions::UseShadowsColor(engine::Vec4 colour) {
    // No group overload covers this colour, so it is checked here before the write.
    CheckColour("subtractiveShadowColor", colour);
    Modify([&](RenderEnvironment& env) { env.subtractiveShadowColor = colour; });
}

}  // namespace talvo::environment
