/*
 * Checks the camera code together with its neighbours: screen projection, timed cycling between
 * cameras, templates that build a rig from JSON, and a whole showcase scene. Component types are
 * registered before a template or scene names them. After loading, the tests step frames and
 * compare the brain's output and the components' fields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CameraRigFixture.h"
#include "engine/camera/CameraCycler.h"
#include "engine/camera/CameraProjection.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "engine/resources/Template.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/TweenRegistration.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using enginetest::CameraRigTest;

using CameraRigSceneTest = CameraRigTest;

TEST_F(CameraRigSceneTest, ProjectionRoundTripsThroughTheScreen) {
    const Vec2 screen(800, 600);
    camera->GetTransform().SetPosition(Vec3(1, 2, 3));
    // 10 units straight ahead of the camera, so it lands in the middle of the 800 x 600 screen
    // with its depth of 10 in z.
    Vec3 ahead = Vec3(1, 2, 13);
    Vec3 pixel = engine::WorldToScreenPoint(*camera, ahead, screen);
    EXPECT_NEAR(pixel.x, 400.0f, 1e-3f);
    EXPECT_NEAR(pixel.y, 300.0f, 1e-3f);
    EXPECT_NEAR(pixel.z, 10.0f, 1e-4f);
    EXPECT_TRUE(engine::IsOnScreen(*camera, ahead, screen));
    // z = -7 lies 10 units behind the camera; such a point must not count as visible even though
    // it is on the view axis.
    EXPECT_FALSE(engine::IsOnScreen(*camera, Vec3(1, 2, -7), screen));

    // Here z is not a pixel but the depth, 25 units, at which the point is placed in the world.
    Vec3 corner(700, 100, 25);
    Vec3 world = engine::ScreenToWorldPoint(*camera, corner, screen);
    Vec3 back = engine::WorldToScreenPoint(*camera, world, screen);
    EXPECT_NEAR(back.x, corner.x, 1e-2f);
    EXPECT_NEAR(back.y, corner.y, 1e-2f);

    engine::Ray ray = engine::ScreenPointToRay(*camera, Vec2(corner), screen);
    // Off the view axis the distance along the ray is longer than the depth of 25, so the real
    // length is measured. The points match only if the ray's direction has unit length.
    Vec3 onRay = ray.GetPoint(glm::length(world - ray.origin));
    EXPECT_NEAR(glm::length(onRay - world), 0.0f, 1e-3f);
}

TEST_F(CameraRigSceneTest, CyclerHandsTheViewOnEveryInterval) {
    auto* first = AddVirtual("First", Vec3(0), 10);
    auto* second = AddVirtual("Second", Vec3(5, 0, 0), 10);
    auto* cycler = world.CreateObject("Cycler")->AddComponent<engine::CameraCycler>();
    cycler->cameras = {first, second};
    // With 0.5 s per camera the checks at 0.25, 0.75 and 1.25 s fall in the middle of each turn.
    // Turns are shorter than the 1 s blend, so the second camera is still being blended to when it
    // is checked.
    cycler->interval = 0.5f;
    Frame(0.25);
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
    Frames(2, 0.25);
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    EXPECT_TRUE(brain->IsBlending());
    Frames(2, 0.25);
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
}

TEST_F(CameraRigSceneTest, RegisteredComponentsLoadFromTemplates) {
    // The JSON names components by type, so the types must be registered before the template is
    // instantiated.
    engine::RegisterCameraComponents();
    engine::RegisterTweenComponents();
    // The group refers to "box", which appears later in the list, so references can be resolved
    // only once the children exist.
    auto json = nlohmann::json::parse(R"({
        "name": "Rig",
        "children": [
            {"name": "Target", "id": "target", "position": [3, 0, 0], "components": [
                {"type": "TargetGroup", "id": "group", "fields": {"members": [
                    {"target": {"ref": "box"}, "weight": 2, "radius": 0.5}]}}]},
            {"name": "Box", "id": "box", "position": [0, 1, 0], "components": [
                {"type": "ScaleTween", "fields": {"to": [2, 2, 2], "ease": "OutBack",
                                                  "loopType": "Restart"}}]},
            {"name": "Cam", "components": [
                {"type": "VirtualCamera", "fields": {
                    "priority": 30, "lookAt": {"ref": "target"}, "follow": {"ref": "target"},
                    "followOffset": [0, 0, -5], "lens": {"fieldOfView": 35},
                    "noise": {"enabled": true, "amplitudeGain": 0.5,
                              "profile": {"frequency": 2}}}}]}
        ]
    })");
    auto rig = engine::Template::FromObject(json, "Rig.json")->Instantiate(world);
    auto* vcam = rig->GetComponentInChildren<engine::VirtualCamera>();
    auto* group = rig->GetComponentInChildren<engine::TargetGroup>();
    auto* pulse = rig->GetComponentInChildren<engine::ScaleTween>();
    ASSERT_NE(vcam, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(vcam->priority, 30);
    // The group sits on the object with id "target", so the camera's reference must lead to that
    // same transform.
    EXPECT_EQ(vcam->lookAt.Get(), &group->GetTransform());
    EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(vcam->noise.profile.frequency, 2.0f);
    EXPECT_EQ(pulse->ease, engine::Ease::OutBack);
    EXPECT_EQ(pulse->loopType, engine::LoopType::Restart);
    ASSERT_EQ(group->members.size(), 1u);
    // The box is the only member, so the centre is its position, whatever the weight of 2.
    EXPECT_EQ(group->Center(), Vec3(0, 1, 0));
    // Noise would shift the pose, so it is turned off to allow an exact comparison.
    vcam->noise.enabled = false;
    Frame();
    // The camera follows the group's centre (0, 1, 0) plus the offset (0, 0, -5), not the position
    // (3, 0, 0) of the object that carries the group.
    EXPECT_EQ(Output(), Vec3(0, 1, -5));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
}

TEST(CameraShowcaseSceneTest, BlendsBetweenItsCamerasAndPulsesTheCrate) {
    engine::ScopedLogCapture log;
    // The variable shares its name with the namespace. Lookup of a name before :: ignores
    // variables, so engine::Resources below still means the namespace.
    engine::Engine engine(enginetest::ManualOptions());
    // The asset root and the component types must be in place before the scene is loaded by name.
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    engine::RegisterRenderComponents();
    engine::RegisterCameraComponents();
    engine::RegisterTweenComponents();
    engine::SceneManager scenes(engine);
    scenes.LoadSceneAsync("CameraShowcase", engine::LoadSceneMode::Single);
    // The load is asynchronous, so the engine has to advance before the scene's objects can be
    // found.
    engine.Advance(0.05, 2);
    auto* brain = engine.GetWorld().FindFirst<engine::CameraBrain>();
    auto* crate = engine.GetWorld().Find("Crate");
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(crate, nullptr);
    engine::VirtualCamera* first = brain->ActiveVirtualCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_GT(crate->GetTransform().LocalScale().x, 1.0f);
    // 1.5 s more reaches the first switch while its blend is still running; the further 1 s below
    // lets that blend finish.
    engine.Advance(0.05, 30);
    EXPECT_NE(brain->ActiveVirtualCamera(), first);
    EXPECT_TRUE(brain->IsBlending());
    engine.Advance(0.05, 20);
    EXPECT_FALSE(brain->IsBlending());
}

}  // namespace
