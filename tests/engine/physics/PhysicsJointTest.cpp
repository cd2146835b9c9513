#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "PhysicsFixture.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::CharacterJoint;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;
using physicstest::PhysicsTest;

/// An arm hanging from a kinematic shoulder by a joint at the arm's top, twisting about its
/// length and swinging at most 30 degrees each way.
class JointTest : public PhysicsTest {
protected:
    JointTest() {
        shoulder->GetTransform().SetPosition({0, 5, 0});
        shoulder->AddComponent<Rigidbody>()->SetIsKinematic(true);
        shoulder->AddComponent<BoxCollider>()->size = Vec3(0.2f);
        shoulder->GetComponent<BoxCollider>()->Refresh();
        arm->GetTransform().SetPosition({0, 4.4f, 0});
        arm->AddComponent<Rigidbody>();
        auto* capsule = arm->AddComponent<CapsuleCollider>();
        capsule->radius = 0.1f;
        capsule->height = 1.0f;
        capsule->Refresh();
        joint = arm->AddComponent<CharacterJoint>();
        joint->connectedBody = shoulder->GetComponent<Rigidbody>();
        joint->anchor = {0, 0.5f, 0};
        joint->axis = {0, 1, 0};
        joint->swingAxis = {1, 0, 0};
        joint->swing1Limit = 30;
        joint->swing2Limit = 30;
        joint->SetEnabled(false);
        joint->SetEnabled(true);
    }

    /// How far the arm's top is from where the joint holds it.
    float Slack() const {
        return glm::length(arm->GetTransform().TransformPoint({0, 0.5f, 0}) -
                           shoulder->GetTransform().TransformPoint({0, -0.1f, 0}));
    }
    /// Degrees between the arm and the vertical.
    float Swing() const {
        float c = glm::dot(arm->GetTransform().Up(), Vec3(0, 1, 0));
        return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
    }
    Rigidbody& ArmBody() const { return *arm->GetComponent<Rigidbody>(); }

    GameObject* shoulder = world.CreateObject("shoulder");
    GameObject* arm = world.CreateObject("arm");
    CharacterJoint* joint = nullptr;
};

TEST_F(JointTest, ArmHangsFromTheAnchorWithinItsSwingLimit) {
    ASSERT_TRUE(joint->IsLinked());
    // A kick at the hand that would swing a free arm over the top.
    ArmBody().AddForceAtPosition({2, 0, 0}, {0, 3.9f, 0}, engine::ForceMode::VelocityChange);
    float widest = 0;
    float slack = 0;
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        widest = std::max(widest, Swing());
        slack = std::max(slack, Slack());
    }
    EXPECT_GT(widest, 20.0f);
    EXPECT_LT(widest, 36.0f);
    EXPECT_LT(slack, 0.05f);
}

TEST_F(JointTest, LinkSurvivesKinematicTogglesAndLetsGoWithEitherBody) {
    ArmBody().SetIsKinematic(true);
    EXPECT_TRUE(joint->IsLinked());
    ArmBody().SetIsKinematic(false);
    EXPECT_TRUE(joint->IsLinked());
    Steps(30);
    EXPECT_LT(Slack(), 0.05f);

    // A dynamic shoulder falls and takes the arm with it.
    shoulder->GetComponent<Rigidbody>()->SetIsKinematic(false);
    Steps(30);
    EXPECT_LT(shoulder->GetTransform().Position().y, 4.0f);
    EXPECT_LT(Slack(), 0.05f);
    EXPECT_TRUE(joint->IsLinked());

    // Without its shape the arm has no body: the link waits and comes back with it.
    arm->GetComponent<CapsuleCollider>()->SetEnabled(false);
    EXPECT_FALSE(joint->IsLinked());
    arm->GetComponent<CapsuleCollider>()->SetEnabled(true);
    EXPECT_TRUE(joint->IsLinked());

    world.Destroy(shoulder);
    Steps(1);
    EXPECT_FALSE(joint->IsLinked());
    float before = arm->GetTransform().Position().y;
    Steps(20);
    EXPECT_LT(arm->GetTransform().Position().y, before - 0.5f);
}

TEST_F(JointTest, DisabledJointLinksNothing) {
    joint->SetEnabled(false);
    EXPECT_FALSE(joint->IsLinked());
    Steps(30);
    EXPECT_GT(Slack(), 0.5f);
}

/// Which part of a linked pair is destroyed first; the rest goes a frame later.
enum class First { Joint, ArmBody, ArmShape, Shoulder, ShoulderShape };

class JointDestroyTest : public JointTest, public testing::WithParamInterface<First> {
protected:
    engine::Component* Part(First part) const {
        switch (part) {
            case First::Joint:
                return joint;
            case First::ArmBody:
                return arm->GetComponent<Rigidbody>();
            case First::ArmShape:
                return arm->GetComponent<CapsuleCollider>();
            case First::Shoulder:
                return shoulder->GetComponent<Rigidbody>();
            case First::ShoulderShape:
                return shoulder->GetComponent<BoxCollider>();
        }
        return nullptr;
    }
};

TEST_P(JointDestroyTest, LinkLetsGoWhicheverPartGoesFirst) {
    Steps(5);
    ASSERT_TRUE(joint->IsLinked());
    engine::Handle<CharacterJoint> held(joint);
    world.Destroy(Part(GetParam()));
    Steps(2);
    EXPECT_FALSE(held.IsAlive() && held->IsLinked());
    // What is left simulates on without the link, then goes too; a sanitizer build reports any
    // Bullet object used after its owner went.
    Steps(10);
    world.Destroy(arm);
    world.Destroy(shoulder);
    Steps(3);
    EXPECT_FALSE(held.IsAlive());
}

INSTANTIATE_TEST_SUITE_P(EveryPart, JointDestroyTest,
                         testing::Values(First::Joint, First::ArmBody, First::ArmShape,
                                         First::Shoulder, First::ShoulderShape));

/// A jointed pair and a trigger around them whose physics world goes before they do.
class WorldFirstTest : public enginetest::ManualEngineTest {
protected:
    GameObject* Object(const std::string& name, const Vec3& position) {
        GameObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition(position);
        return object;
    }

    std::unique_ptr<engine::PhysicsWorld> physics = std::make_unique<engine::PhysicsWorld>(engine);
    GameObject* anchor = Object("anchor", {0, 5, 0});
    GameObject* ball = Object("ball", {0, 4, 0});
    GameObject* zone = Object("zone", {0, 4, 0});
};

TEST_F(WorldFirstTest, ObjectsOutliveTheirWorldAndJoinTheNextOne) {
    anchor->AddComponent<Rigidbody>()->SetIsKinematic(true);
    anchor->AddComponent<BoxCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    ball->AddComponent<engine::SphereCollider>();
    auto* joint = ball->AddComponent<CharacterJoint>();
    joint->connectedBody = anchor->GetComponent<Rigidbody>();
    joint->SetEnabled(false);
    joint->SetEnabled(true);
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 3;
    trigger->Refresh();
    int entered = 0;
    engine::Subscription enter =
        trigger->onTriggerEnter.Subscribe([&](engine::Collider&) { ++entered; });
    Frames(3);
    ASSERT_TRUE(joint->IsLinked());
    EXPECT_GT(entered, 0);

    physics.reset();
    Vec3 held = ball->GetTransform().Position();
    Frames(3);
    EXPECT_EQ(ball->GetTransform().Position(), held);
    EXPECT_FALSE(joint->IsLinked());
    joint->SetEnabled(false);
    body->SetEnabled(false);

    // Enabled again under a new world, the ball joins it without the joint and falls.
    physics = std::make_unique<engine::PhysicsWorld>(engine);
    body->SetEnabled(true);
    Frames(10);
    EXPECT_LT(ball->GetTransform().Position().y, held.y - 0.1f);
    world.Destroy(anchor);
    world.Destroy(ball);
    world.Destroy(zone);
    Frames(2);
    physics.reset();
}

}  // namespace
