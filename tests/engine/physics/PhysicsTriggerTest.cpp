#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::TriggerSource;
using engine::Vec3;
using physicstest::PhysicsTest;

/// Notes every notice of a trigger source as "<kind> <other's name>", stays counted apart.
struct SourceJournal {
    std::vector<std::string> lines;
    int stays = 0;
    engine::Subscription enter, stay, exit;

    explicit SourceJournal(TriggerSource& source) {
        enter = source.OnEnter.Subscribe(
            [this](Collider& c) { lines.push_back("enter " + c.GetGameObject().GetName()); });
        stay = source.OnStay.Subscribe([this](Collider&) { ++stays; });
        exit = source.OnExit.Subscribe(
            [this](Collider& c) { lines.push_back("exit " + c.GetGameObject().GetName()); });
    }
};

TEST_F(PhysicsTest, TriggerSourceRelaysItsTriggersWhileEnabled) {
    physics.SetGravity({0, 0, 0});
    std::vector<SourceJournal> journals;
    journals.reserve(2);
    for (bool enabled : {true, false}) {
        float z = enabled ? 0.0f : 10.0f;
        auto* zone = Shape<BoxCollider>(enabled ? "on" : "off", {0, 0, z});
        zone->isTrigger = true;
        zone->size = {2, 2, 2};
        zone->Refresh();
        auto* source = zone->GetGameObject().AddComponent<TriggerSource>();
        source->SetEnabled(enabled);
        journals.emplace_back(*source);
        BodyOf(Ball(enabled ? "ball" : "other", {-3, 0, z})).SetVelocity({5, 0, 0});
    }
    // A solid collider raises nothing, even with a source on its object.
    auto* post = Shape<BoxCollider>("post", {0, 0, 20});
    SourceJournal postJournal(*post->GetGameObject().AddComponent<TriggerSource>());
    BodyOf(Ball("third", {-3, 0, 20})).SetVelocity({5, 0, 0});

    Steps(60);
    EXPECT_EQ(journals[0].lines, (std::vector<std::string>{"enter ball", "exit ball"}));
    EXPECT_GT(journals[0].stays, 20);
    EXPECT_TRUE(journals[1].lines.empty());
    EXPECT_EQ(journals[1].stays, 0);
    EXPECT_TRUE(postJournal.lines.empty());
}

/// An arrow-like body: a 0.8 m box along z on layer 1 with a small trigger at its tip on layer
/// 3 carrying a trigger source.
struct Arrow {
    GameObject* object;
    TriggerSource* tip;
};

Arrow MakeArrow(engine::World& world, const Vec3& at) {
    GameObject* object = world.CreateObject("arrow");
    object->SetLayer(1);
    object->GetTransform().SetPosition(at);
    object->AddComponent<Rigidbody>()->mass = 0.05f;
    object->AddComponent<BoxCollider>()->size = {0.05f, 0.05f, 0.8f};
    object->GetComponent<BoxCollider>()->Refresh();
    GameObject* tip = world.CreateObject("tip", &object->GetTransform());
    tip->SetLayer(3);
    tip->GetTransform().SetLocalPosition({0, 0, 0.4f});
    auto* trigger = tip->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = Vec3(0.05f);
    trigger->Refresh();
    return {object, tip->AddComponent<TriggerSource>()};
}

TEST_F(PhysicsTest, TipTriggerOfAFastArrowEntersAThinWall) {
    struct Case {
        float speed;
        bool bodyMeetsWall;
    };
    const Case cases[] = {{30, true},  {60, true},  {90, true},
                          {30, false}, {60, false}, {90, false}};
    for (const Case& c : cases) {
        physics.SetLayersCollide(1, 2, c.bodyMeetsWall);
        // Starts spread over one step's travel, so that some steps end with the tip short of
        // the wall and the next past it.
        for (float start : {0.0f, 0.3f, 0.6f, 0.9f}) {
            auto* wall = Shape<BoxCollider>("wall", {0, 0, 10}, 2);
            wall->size = {4, 4, 0.2f};
            wall->Refresh();
            Arrow arrow = MakeArrow(world, {0, 1, start});
            auto& body = *arrow.object->GetComponent<Rigidbody>();
            body.SetVelocity({0, 0, c.speed});
            std::vector<Collider*> entered;
            // Sticks at the first contact, as an arrow does.
            engine::Subscription hit = arrow.tip->OnEnter.Subscribe([&](Collider& other) {
                entered.push_back(&other);
                body.SetIsKinematic(true);
            });
            Steps(40);
            std::string label = std::to_string(int(c.speed)) + " m/s from " +
                                std::to_string(start) +
                                (c.bodyMeetsWall ? " with a solid body" : " with a passing body");
            EXPECT_EQ(entered, (std::vector<Collider*>{wall})) << label;
            // A solid body stops at the wall; a passing one sticks where its tip was swept
            // through it.
            if (c.bodyMeetsWall) {
                EXPECT_LT(arrow.object->GetTransform().Position().z, 10.0f) << label;
            }
            world.DestroyImmediate(arrow.object);
            world.DestroyImmediate(&wall->GetGameObject());
        }
    }
}

TEST_F(PhysicsTest, TriggerCarriedByABodyIgnoresThatBody) {
    physics.SetGravity({0, 0, 0});
    Arrow arrow = MakeArrow(world, {0, 0, 0});
    auto* target = Shape<SphereCollider>("target", {0, 0, 0.45f});
    target->radius = 0.1f;
    target->Refresh();
    SourceJournal journal(*arrow.tip);
    Steps(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter target"}));
}

}  // namespace

namespace {

// A trigger carried by a body leaves the world with its collider: disabled, it raises nothing
// more while the body goes on; enabled again, it meets what it overlaps once more.
TEST_F(PhysicsTest, ADisabledTriggerOnABodyMeetsNothing) {
    physics.SetGravity({0, 0, 0});
    auto* zone = Shape<BoxCollider>("zone", {0, 0, 0});
    zone->size = {4, 4, 4};
    zone->Refresh();
    Arrow arrow = MakeArrow(world, {0, 0, 0});
    SourceJournal journal(*arrow.tip);
    Steps(3);
    ASSERT_EQ(journal.lines, (std::vector<std::string>{"enter zone"}));

    Collider* trigger = arrow.tip->GetGameObject().GetComponent<BoxCollider>();
    trigger->SetEnabled(false);
    const int stays = journal.stays;
    Steps(10);
    EXPECT_EQ(journal.stays, stays);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter zone"}));

    trigger->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter zone", "enter zone"}));
}

}  // namespace
