/*
 * Checks the global render environment as a value that can be read with Current, written with
 * Apply and put back from a snapshot. The tests cover a full round trip, the partial overwrite
 * done by a scene's settings component, and the sun reference after its light is destroyed. They
 * change state shared by the whole process, which the fixture resets after each test.
 */
#include "engine/render/RenderEnvironment.h"

#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace {

using engine::RenderEnvironment;
using engine::Vec4;

using RenderEnvironmentTest = rendertest::RenderTest;

// Sets the fields to recognisable values, applies them and reads them back. A field that Apply or
// Current forgets comes back with another value and fails its own line. Floats are compared
// exactly, since the values are meant to be handed through and not computed. A new field needs a
// line in both halves.
TEST_F(RenderEnvironmentTest, ApplyThenCurrentGivesBackEveryField) {
    auto* sun = world.CreateObject("sun")->AddComponent<engine::Light>();
    RenderEnvironment env;
    env.skybox = std::make_shared<engine::Material>("sky");
    env.sun = sun;
    env.subtractiveShadowColor = Vec4(0.1f, 0.2f, 0.3f, 1);
    env.ambientMode = engine::AmbientMode::Flat;
    env.ambientSkyColor = Vec4(1, 0, 0, 1);
    env.ambientEquatorColor = Vec4(0, 1, 0, 1);
    env.ambientGroundColor = Vec4(0, 0, 1, 1);
    env.ambientIntensity = 1.7f;
    env.ambientLight = Vec4(0.3f, 0.3f, 0.3f, 1);
    // One element is enough to tell this probe from an untouched one, because the whole probes are
    // compared below.
    env.ambientProbe[26] = 4.5f;
    env.customReflection = std::make_shared<engine::Texture>(engine::Texture{"cube", 64, 64});
    env.reflectionIntensity = 0.25f;
    env.reflectionBounces = 3;
    env.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
    env.defaultReflectionResolution = 256;
    env.fog = true;
    env.fogStartDistance = 5;
    env.fogEndDistance = 50;
    env.fogMode = engine::FogMode::Linear;
    env.fogColor = Vec4(0.9f, 0.9f, 1, 1);
    env.fogDensity = 0.2f;
    env.haloStrength = 0.1f;
    env.flareStrength = 0.2f;
    env.flareFadeSpeed = 0.3f;

    RenderEnvironment::Apply(env);
    RenderEnvironment read = RenderEnvironment::Current();
    EXPECT_EQ(read.skybox, env.skybox);
    EXPECT_EQ(read.sun.Get(), sun);
    EXPECT_EQ(read.subtractiveShadowColor, env.subtractiveShadowColor);
    EXPECT_EQ(read.ambientMode, env.ambientMode);
    EXPECT_EQ(read.ambientSkyColor, env.ambientSkyColor);
    EXPECT_EQ(read.ambientEquatorColor, env.ambientEquatorColor);
    EXPECT_EQ(read.ambientGroundColor, env.ambientGroundColor);
    EXPECT_EQ(read.ambientIntensity, env.ambientIntensity);
    EXPECT_EQ(read.ambientLight, env.ambientLight);
    EXPECT_EQ(read.ambientProbe, env.ambientProbe);
    EXPECT_EQ(read.customReflection, env.customReflection);
    EXPECT_EQ(read.reflectionIntensity, env.reflectionIntensity);
    EXPECT_EQ(read.reflectionBounces, env.reflectionBounces);
    EXPECT_EQ(read.defaultReflectionMode, env.defaultReflectionMode);
    EXPECT_EQ(read.defaultReflectionResolution, env.defaultReflectionResolution);
    EXPECT_EQ(read.fog, env.fog);
    EXPECT_EQ(read.fogStartDistance, env.fogStartDistance);
    EXPECT_EQ(read.fogEndDistance, env.fogEndDistance);
    EXPECT_EQ(read.fogMode, env.fogMode);
    EXPECT_EQ(read.fogColor, env.fogColor);
    EXPECT_EQ(read.fogDensity, env.fogDensity);
    EXPECT_EQ(read.haloStrength, env.haloStrength);
    EXPECT_EQ(read.flareStrength, env.flareStrength);
    EXPECT_EQ(read.flareFadeSpeed, env.flareFadeSpeed);
}

TEST_F(RenderEnvironmentTest, SceneSettingsOverwriteTheirFieldsAndASnapshotRestores) {
    // Taken before the level exists, so it holds the state to return to and also the reference for
    // fields the component leaves alone.
    RenderEnvironment snapshot = RenderEnvironment::Current();
    engine::GameObject* level = world.CreateObject("level");
    // The settings take effect when the object is activated, so the fields must be filled in while
    // it is inactive.
    level->SetActive(false);
    auto* settings = level->AddComponent<engine::RenderSettings>();
    settings->fog = true;
    settings->fogColor = Vec4(1, 0, 0, 1);
    // The flag decides, not the material: although the skybox has a name, the environment must end
    // up with a null skybox.
    settings->hasSkybox = false;
    settings->skybox.name = "unused";
    level->SetActive(true);
    ASSERT_TRUE(RenderEnvironment::Current().fog);
    EXPECT_EQ(RenderEnvironment::Current().fogColor, Vec4(1, 0, 0, 1));
    EXPECT_EQ(RenderEnvironment::Current().skybox, nullptr);
    EXPECT_EQ(RenderEnvironment::Current().haloStrength, snapshot.haloStrength)
        << "fields the component does not carry are kept";

    // Applying the snapshot undoes the component's changes although the level object is still
    // active.
    RenderEnvironment::Apply(snapshot);
    EXPECT_FALSE(RenderEnvironment::Current().fog);
    EXPECT_EQ(RenderEnvironment::Current().fogColor, snapshot.fogColor);
}

TEST_F(RenderEnvironmentTest, SunHandleGoesEmptyWhenTheLightDies) {
    engine::GameObject* object = world.CreateObject("sun");
    RenderEnvironment env;
    // The environment refers to the light without owning it. It still holds this reference when
    // the light's object is destroyed, so Get must then return null and not a dangling pointer.
    env.sun = object->AddComponent<engine::Light>();
    RenderEnvironment::Apply(env);
    world.Destroy(object);
    // The frame lets the requested destruction take place before the handle is read.
    Frame();
    EXPECT_EQ(RenderEnvironment::Current().sun.Get(), nullptr);
}

}  // namespace
