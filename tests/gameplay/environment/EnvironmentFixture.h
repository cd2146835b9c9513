/*
 * Supplies environment tests with two sets of render settings and a way to name the fields in
 * which two sets differ. The fixture builds `day` and `dusk` from one scaled recipe, and tests
 * apply one over the other and ask which fields still deviate. Because the answer is a list of
 * names and not a yes or no, a test can demand that exactly certain fields changed. A field takes
 * part only if it is noted in `Differences` and given unequal values in both environments.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/Texture.h"

namespace envtest {

/// Names of the environment fields in which `a` and `b` differ, in declaration order.
inline std::vector<std::string> Differences(const engine::RenderEnvironment& a,
                                            const engine::RenderEnvironment& b) {
    std::vector<std::string> out;
    // Keeps the name of a field that differs. The order of the calls below is the order of the
    // result, and tests compare whole lists, so moving a call changes what they must expect.
    auto note = [&](const char* name, bool same) {
        if (!same)
            out.emplace_back(name);
    };
    // Comparing a reference asks whether both sides hold the same object, not whether two
    // materials look alike. A snapshot therefore has to hand back the very material it was taken
    // from.
    note("skybox", a.skybox == b.skybox);
    note("sun", a.sun == b.sun);
    note("subtractiveShadowColor", a.subtractiveShadowColor == b.subtractiveShadowColor);
    note("ambientMode", a.ambientMode == b.ambientMode);
    note("ambientSkyColor", a.ambientSkyColor == b.ambientSkyColor);
    note("ambientEquatorColor", a.ambientEquatorColor == b.ambientEquatorColor);
    note("ambientGroundColor", a.ambientGroundColor == b.ambientGroundColor);
    note("ambientIntensity", a.ambientIntensity == b.ambientIntensity);
    note("ambientLight", a.ambientLight == b.ambientLight);
    note("ambientProbe", a.ambientProbe == b.ambientProbe);
    note("customReflection", a.customReflection == b.customReflection);
    note("reflectionIntensity", a.reflectionIntensity == b.reflectionIntensity);
    note("reflectionBounces", a.reflectionBounces == b.reflectionBounces);
    note("defaultReflectionMode", a.defaultReflectionMode == b.defaultReflectionMode);
    note("defaultReflectionResolution",
         a.defaultReflectionResolution == b.defaultReflectionResolution);
    note("fog", a.fog == b.fog);
    note("fogStartDistance", a.fogStartDistance == b.fogStartDistance);
    note("fogEndDistance", a.fogEndDistance == b.fogEndDistance);
    note("fogMode", a.fogMode == b.fogMode);
    note("fogColor", a.fogColor == b.fogColor);
    note("fogDensity", a.fogDensity == b.fogDensity);
    note("haloStrength", a.haloStrength == b.haloStrength);
    note("flareStrength", a.flareStrength == b.flareStrength);
    note("flareFadeSpeed", a.flareFadeSpeed == b.flareFadeSpeed);
    return out;
}

/// A manual engine with an active "Game" scene and two environments, `day` and `dusk`, that
/// differ from each other and from the defaults in every field, references included.
class EnvironmentTest : public enginetest::ManualEngineTest {
protected:
    // The scene is made active before anything else, so the suns are created with "Game" already
    // in place. The modes and the fog switch do not scale with a number, so `dusk` gets its own
    // values by hand; without these lines both environments would agree in them.
    EnvironmentTest() {
        world.SetActiveScene(&world.AddScene("Game"));
        day = Environment(1, "Day");
        dusk = Environment(2, "Dusk");
        dusk.ambientMode = engine::AmbientMode::Flat;
        dusk.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
        dusk.fog = true;
        dusk.fogMode = engine::FogMode::Linear;
    }

    // Builds an environment whose numbers scale with `k`, so two calls differ in them only if
    // their `k` differs. In the colours just the first channel scales: the sky colour starts with
    // 0.11 for 1 and 0.22 for 2, while the other channels stay equal. The material, light and
    // texture are new on each call.
    engine::RenderEnvironment Environment(int k, const std::string& name) {
        const float f = static_cast<float>(k);
        engine::RenderEnvironment env;
        env.skybox = std::make_shared<engine::Material>(name + "Sky");
        env.sun = world.CreateObject(name + "Sun")->AddComponent<engine::Light>();
        env.subtractiveShadowColor = {0.1f * f, 0.2f, 0.3f, 1.0f};
        env.ambientMode = engine::AmbientMode::Skybox;
        env.ambientSkyColor = {0.11f * f, 0.5f, 0.5f, 1.0f};
        env.ambientEquatorColor = {0.12f * f, 0.5f, 0.5f, 1.0f};
        env.ambientGroundColor = {0.13f * f, 0.5f, 0.5f, 1.0f};
        env.ambientIntensity = 1.5f * f;
        env.ambientLight = {0.14f * f, 0.5f, 0.5f, 1.0f};
        // Gives every coefficient the same value, so the probes of two environments differ in all
        // entries.
        env.ambientProbe.fill(0.01f * f);
        env.customReflection = std::make_shared<engine::Texture>(engine::Texture{name, 8, 8});
        env.reflectionIntensity = 0.3f * f;
        env.reflectionBounces = 2 * k;
        env.defaultReflectionMode = engine::DefaultReflectionMode::Skybox;
        env.defaultReflectionResolution = 256 * k;
        env.fog = false;
        env.fogStartDistance = 10.0f * f;
        env.fogEndDistance = 100.0f * f;
        env.fogMode = engine::FogMode::Exponential;
        env.fogColor = {0.15f * f, 0.5f, 0.5f, 1.0f};
        env.fogDensity = 0.02f * f;
        env.haloStrength = 0.25f * f;
        env.flareStrength = 0.4f * f;
        env.flareFadeSpeed = 5.0f * f;
        return env;
    }

    // Compares the environment now in force with `expected`; an empty result means that all the
    // noted fields match.
    std::vector<std::string> DifferencesFrom(const engine::RenderEnvironment& expected) const {
        return Differences(engine::RenderEnvironment::Current(), expected);
    }

    engine::RenderEnvironment day;
    engine::RenderEnvironment dusk;
};

}  // namespace envtest
