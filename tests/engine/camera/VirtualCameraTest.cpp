/*
 * Builds small scenes in a manually stepped engine and compares the resulting camera pose with
 * values worked out by hand. A virtual camera takes its pose from targets, offsets, group framing
 * and noise, and the result is read back through Output() and the brain's transform. Settings are
 * therefore changed first, then a frame is run, then the pose is checked. Target groups, the noise
 * function and the list of live cameras are also tested directly, without a brain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "../ExpectNear.h"
#include "CameraRigFixture.h"
#include "engine/camera/GradientNoise.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace {

using engine::Vec3;
using enginetest::CameraRigTest;

using enginetest::ExpectNear;

using VirtualCameraTest = CameraRigTest;

// The position is target plus followOffset: (5, 0, 0) + (0, 2, -10) = (5, 2, -10). The view
// direction is target minus camera, so the offset's sign flips to (0, -2, 10) before normalizing.
TEST_F(VirtualCameraTest, FollowsItsTargetAtTheOffsetAndLooksAtIt) {
    auto* vcam = AddVirtual("Game", Vec3(0, 0, 0), 10);
    engine::Transform& bow = AddPoint("Bow", Vec3(5, 0, 0));
    vcam->SetTargets(&bow);
    vcam->followOffset = Vec3(0, 2, -10);
    Frame();
    ExpectNear(Output(), Vec3(5, 2, -10));
    ExpectNear(brain->GetTransform().Forward(), engine::SafeNormalize(Vec3(0, -2, 10)));
    bow.SetPosition(Vec3(7, 1, 0));
    Frame();
    ExpectNear(Output(), Vec3(7, 3, -10));
    ExpectNear(vcam->GetTransform().Position(), Vec3(7, 3, -10));
    // Aiming past the target puts it off the screen's centre; the camera stays where it was.
    vcam->lookAtOffset = Vec3(10, -3, 0);
    // The aim point is now (7, 1, 0) + (10, -3, 0) = (17, -2, 0). Seen from (7, 3, -10) that is
    // the direction (10, -5, 10), while the follow position doesn't change.
    Frame();
    ExpectNear(Output(), Vec3(7, 3, -10));
    ExpectNear(brain->GetTransform().Forward(), engine::SafeNormalize(Vec3(10, -5, 10)));
}

TEST_F(VirtualCameraTest, WithoutTargetsItStaysOnItsOwnPose) {
    auto* vcam = AddVirtual("End", Vec3(1, 2, 3), 10);
    vcam->GetTransform().SetRotation(engine::EulerDeg(Vec3(10, 20, 0)));
    engine::Transform& bow = AddPoint("Bow", Vec3(50, 0, 0));
    vcam->SetTargets(&bow);
    // Clearing before the first frame means the bow must leave no trace: the camera keeps the
    // position and rotation set by hand.
    vcam->SetTargets(nullptr);
    Frame();
    ExpectNear(Output(), Vec3(1, 2, 3));
    // The dot product of two unit quaternions is 1 when they are equal. It would be -1 for the
    // negated quaternion, although that is the same rotation, so the sign has to match too.
    EXPECT_NEAR(glm::dot(brain->GetTransform().Rotation(), vcam->GetTransform().Rotation()), 1.0f,
                1e-5f);
}

TEST_F(VirtualCameraTest, ATargetGroupIsFramedAsItsWeightedCentre) {
    auto* vcam = AddVirtual("Cloud", Vec3(0, 0, -20), 10);
    auto* group = world.CreateObject("Group")->AddComponent<engine::TargetGroup>();
    group->AddMember(AddPoint("p", Vec3(0, 0, 0)), 1.0f, 1.0f);
    // Weight 2 pulls the centre towards this point: (0 * 1 + 6 * 2) / 3 = 4, which is the x
    // expected below.
    group->AddMember(AddPoint("q", Vec3(6, 0, 0)), 2.0f, 1.0f);
    vcam->follow = &group->GetTransform();
    vcam->followOffset = Vec3(0, 0, -10);
    Frame();
    ExpectNear(Output(), Vec3(4, 0, -10));
}

TEST_F(VirtualCameraTest, GroupFramingBacksOffToFitTheGroupSphere) {
    auto* vcam = AddVirtual("Home", Vec3(0, 0, -5), 10);
    auto* group = world.CreateObject("Group")->AddComponent<engine::TargetGroup>();
    group->AddMember(AddPoint("left", Vec3(-4, 0, 10)), 1.0f, 1.0f);
    group->AddMember(AddPoint("right", Vec3(4, 0, 10)), 1.0f, 1.0f);
    vcam->lookAt = &group->GetTransform();
    vcam->frameTargetGroup = true;
    vcam->groupFramingSize = 0.5f;
    Frame();
    // The group's centre is (0, 0, 10) and its radius 4 + 1 = 5, the distance to a member plus
    // that member's own radius. Filling half the view with a 30 degree half-angle gives 5 / (0.5 *
    // 0.577), about 17.3 units from the centre. No follow target is set, so the camera backs off
    // along its line of sight from z = -5.
    float expected = 5.0f / (0.5f * std::tan(30.0f * engine::kDeg2Rad));
    EXPECT_NEAR(glm::length(Output() - Vec3(0, 0, 10)), expected, 1e-3f);
    ExpectNear(brain->GetTransform().Forward(), Vec3(0, 0, 1));
}

// The list of live cameras is static and outlives any engine, so a camera that failed to leave it
// would still be counted here and in later tests. The engine is held by a pointer so that the test
// can end it before looking at the list.
TEST(VirtualCameraLifetimeTest, AWorldEndingWholeLeavesNoCameraLive) {
    engine::ScopedLogCapture log;
    auto owner = std::make_unique<engine::Engine>(enginetest::ManualOptions());
    owner->GetWorld().CreateObject("Home")->AddComponent<engine::VirtualCamera>();
    ASSERT_EQ(engine::VirtualCamera::LiveCameras().size(), 1u);
    owner.reset();
    EXPECT_TRUE(engine::VirtualCamera::LiveCameras().empty());
}

TEST(TargetGroupTest, WeightedCentreAndBoundingRadius) {
    // The variable may share the namespace's name: a name before :: is looked up only among
    // namespaces and types, so engine::World still resolves.
    engine::Engine engine(enginetest::ManualOptions());
    engine::World& world = engine.GetWorld();
    auto* group = world.CreateObject("Group")->AddComponent<engine::TargetGroup>();
    group->GetTransform().SetPosition(Vec3(9, 9, 9));
    EXPECT_TRUE(group->IsEmpty());
    // With no members the group falls back to its own position and a radius of zero, so there is
    // no division by a zero total weight.
    EXPECT_EQ(group->Center(), Vec3(9, 9, 9));
    EXPECT_EQ(group->Radius(), 0.0f);

    auto point = [&](Vec3 p) -> engine::Transform& {
        auto& t = world.CreateObject("m")->GetTransform();
        t.SetPosition(p);
        return t;
    };
    engine::Transform& a = point(Vec3(0, 0, 0));
    engine::Transform& b = point(Vec3(4, 0, 0));
    engine::Transform& ignored = point(Vec3(100, 0, 0));
    group->AddMember(a, 3.0f, 0.5f);
    group->AddMember(b, 1.0f, 2.0f);
    // Zero weight takes a member out of both results. Were it counted in the radius, its distance
    // of 99 from the centre would swamp the expected 5.
    group->AddMember(ignored, 0.0f, 1.0f);
    // The centre is (0 * 3 + 4 * 1) / 4 = 1. The radius is the largest of distance plus member
    // radius: 1 + 0.5 for a and 3 + 2 for b, hence 5.
    EXPECT_EQ(group->Center(), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(group->Radius(), 5.0f);

    // Adding a member again updates its entry instead of appending a second one. The weights are
    // now equal, so the centre moves to 2.
    group->AddMember(b, 3.0f, 2.0f);
    EXPECT_EQ(group->members.size(), 3u);
    EXPECT_EQ(group->Center(), Vec3(2, 0, 0));
    // A destroyed member stops counting without being removed by hand, leaving a alone with its
    // own radius of 0.5.
    world.DestroyImmediate(&b.GetGameObject());
    EXPECT_EQ(group->Center(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(group->Radius(), 0.5f);
    EXPECT_TRUE(group->RemoveMember(a));
    EXPECT_FALSE(group->RemoveMember(a));
    // The zero-weight member was never removed, yet the group counts as empty.
    EXPECT_TRUE(group->IsEmpty());
}

TEST(GradientNoiseTest, DeterministicSmoothAndWithinUnitRange) {
    float low = 0.0f;
    float high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.0137f;
        float v = engine::GradientNoise(x, 3);
        EXPECT_EQ(v, engine::GradientNoise(x, 3));
        // Over a step of 0.001 a change of at most 0.01 allows a slope of 10, which smooth noise
        // stays under and a jump would break.
        EXPECT_LE(std::abs(v - engine::GradientNoise(x + 0.001f, 3)), 0.01f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LE(high, 1.0f);
    EXPECT_GE(low, -1.0f);
    EXPECT_GT(high - low, 0.5f) << "the signal wanders";
    // The noise is zero at this whole number, so the next check samples halfway between whole
    // numbers, where different seeds can differ.
    EXPECT_EQ(engine::GradientNoise(5.0f, 0), 0.0f);
    EXPECT_NE(engine::GradientNoise(0.5f, 0), engine::GradientNoise(0.5f, 1));
}

TEST_F(VirtualCameraTest, NoiseIsDeterministicAndBoundedByItsAmplitude) {
    auto make = [&](const char* name) {
        auto* vcam = AddVirtual(name, Vec3(0), 10);
        vcam->noise.enabled = true;
        vcam->noise.profile.positionAmplitude = Vec3(0.5f, 0.2f, 0.0f);
        vcam->noise.profile.rotationAmplitude = Vec3(2.0f, 1.0f, 0.0f);
        vcam->noise.profile.frequency = 3.0f;
        vcam->noise.amplitudeGain = 2.0f;
        vcam->noise.frequencyGain = 0.5f;
        return vcam;
    };
    // Two cameras with equal settings must shake alike, so the noise can't depend on the instance
    // or its name.
    auto* first = make("first");
    auto* second = make("second");
    Vec3 peak(0.0f);
    for (int i = 0; i < 200; ++i) {
        Frame();
        Vec3 p1, r1, p2, r2;
        first->NoiseOffsets(p1, r1);
        second->NoiseOffsets(p2, r2);
        ASSERT_EQ(p1, p2);
        ASSERT_EQ(r1, r2);
        // The bounds are amplitude times gain: 0.5 * 2 = 1 for x, 0.2 * 2 = 0.4 for y and 2 * 2 =
        // 4 for the rotation. An axis with zero amplitude stays exactly still.
        ASSERT_LE(std::abs(p1.x), 1.0f);
        ASSERT_LE(std::abs(p1.y), 0.4f);
        ASSERT_EQ(p1.z, 0.0f);
        ASSERT_LE(std::abs(r1.x), 4.0f);
        peak = glm::max(peak, glm::abs(p1));
    }
    EXPECT_GT(peak.x, 0.2f);
    // Noise time advances by the frame time multiplied by frequencyGain, giving 2 after 200
    // frames. The profile's own frequency of 3 is not part of it.
    EXPECT_NEAR(first->NoiseTime(), 200 * 0.02 * 0.5, 1e-6);
}

TEST_F(VirtualCameraTest, NoiseShakesTheOutputAndStopsAtZeroGain) {
    auto* vcam = AddVirtual("Shaky", Vec3(0), 10);
    EXPECT_EQ(vcam->Noise(), nullptr);
    vcam->noise.enabled = true;
    vcam->noise.profile.positionAmplitude = Vec3(1.0f);
    ASSERT_NE(vcam->Noise(), nullptr);
    Frames(7);
    EXPECT_GT(glm::length(Output()), 0.0f);
    // Noise() gives access to the live settings and is null while noise is disabled. With zero
    // gain the camera returns exactly to its own position on the next frame, though noise is still
    // enabled.
    vcam->Noise()->amplitudeGain = 0.0f;
    Frame();
    EXPECT_EQ(Output(), Vec3(0));
}

}  // namespace
