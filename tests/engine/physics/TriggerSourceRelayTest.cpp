/*
 * Places a ball by hand outside, inside and again outside a trigger, and checks that the
 * TriggerSource on the same object passes on enter, stay and exit in that order, then nothing once
 * disabled. The ball has no rigidbody, so the test writes its position and runs frames for the
 * physics world to notice the overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerSource.h"

namespace {

using engine::Collider;
using engine::Vec3;

class TriggerSourceRelayTest : public enginetest::ManualEngineTest {
protected:
    // Built after the base fixture and destroyed before it, so the engine it refers to outlives
    // it.
    engine::PhysicsWorld physics{engine};
};

TEST_F(TriggerSourceRelayTest, RelaysTheTriggerColliderNoticesWhileEnabled) {
    physics.SetGravity({0, 0, 0});
    engine::GameObject* zone = world.CreateObject("zone");
    // The zone stays inactive until its components and their settings are complete, so they all
    // come alive together.
    zone->SetActive(false);
    // The first collider is solid and away from the ball: the source follows the trigger.
    zone->AddComponent<engine::BoxCollider>()->center = {0, 5, 0};
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    auto* source = zone->AddComponent<engine::TriggerSource>();
    zone->SetActive(true);

    engine::GameObject* ball = world.CreateObject("ball");
    ball->GetTransform().SetPosition({-2, 0, 0});
    ball->AddComponent<engine::SphereCollider>()->radius = 0.1f;

    std::vector<std::string> journal;
    auto note = [&](const char* kind) {
        return [&journal, kind](Collider& other) {
            // Repeats of the last line are dropped, because stay may arrive in several frames and
            // its count is not tested here.
            if (journal.empty() || journal.back() != kind + other.GetGameObject().GetName())
                journal.push_back(kind + other.GetGameObject().GetName());
        };
    };
    engine::Subscription enter = source->OnEnter.Subscribe(note("enter "));
    engine::Subscription stay = source->OnStay.Subscribe(note("stay "));
    engine::Subscription exit = source->OnExit.Subscribe(note("exit "));

    // Outside, inside, a small move still inside, then outside again.
    for (float x : {-2.0f, 0.0f, 0.1f, 2.0f}) {
        ball->GetTransform().SetPosition({x, 0, 0});
        Frames(2);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"enter ball", "stay ball", "exit ball"}));

    journal.clear();
    source->SetEnabled(false);
    // The ball enters the trigger once more, so an empty journal is due to the disabled source
    // alone.
    ball->GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
