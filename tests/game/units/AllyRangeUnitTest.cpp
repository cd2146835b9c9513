/*
 * Follows an archer from aiming to a delayed shot, and through its death with and without a
 * ragdoll. The fixture wires archer, anchor, animator and view on an inactive object, then
 * activates it and runs one frame. Releasing returns a task, so a test can look at the arrow
 * before the delay ends and again once frames have completed the task. The shared settings object
 * can be changed between setup and release to alter the delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/Registration.h"
#include "engine/async/Task.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/unitviews/RangedUnitAnimator.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/Registration.h"
#include "game/units/UnitsFixture.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/player/Registration.h"

namespace {

using game::bowhold::AllyRangeUnit;
using game::bowhold::Arrow;

/// A castle archer at (0, 5, 0) with an anchor 1 m in front of it, a bow arrow and an animator
/// of the test graph; shots spread by 10 % and wait up to 0.5 s.
class AllyRangeUnitTest : public unitstest::UnitAssetsTest {
protected:
    AllyRangeUnitTest() {
        settings->forceRandomness = 0.1f;
        settings->delayRandomness = 0.5f;

        engine::GameObject* object = world.CreateObject("Archer");
        // Kept inactive until all references are set, so the archer does not wake with a missing
        // factory, anchor or view.
        object->SetActive(false);
        object->GetTransform().SetPosition({0, 5, 0});
        archer = object->AddComponent<AllyRangeUnit>();
        archer->Inject(std::make_shared<unitstest::TestArrowFactory>(), settings);
        engine::GameObject* anchor = world.CreateObject("Anchor", &object->GetTransform());
        // Local to the archer at (0, 5, 0), so the anchor is at (0, 5, 1) in the world, where the
        // new arrow is expected.
        anchor->GetTransform().SetLocalPosition({0, 0, 1});
        archer->arrowsAnchor = &anchor->GetTransform();
        engine::GameObject* model = world.CreateObject("Model", &object->GetTransform());
        animator = model->AddComponent<engine::Animator>();
        animator->controller = "Animations/UnitTest/Unit.controller";
        view = model->AddComponent<game::bowhold::RangedUnitAnimator>();
        view->aimingAnimationName = "Idle";
        bowArrow = world.CreateObject("BowArrow", &model->GetTransform());
        view->arrow = bowArrow;
        archer->rangedUnitAnimator = view;
        archer->animator = animator;
        object->SetActive(true);
        Frame();
    }

    /// Frames until `task` is done; false after 2 s.
    template <typename T>
    bool RunUntilDone(const engine::Task<T>& task) {
        // The bound makes a task that never ends fail the test instead of hanging it. With 100
        // frames for 2 s, a frame is 0.02 s, so the longest delay used here, 1 s, takes about 50.
        for (int i = 0; i < 100 && !task.IsDone(); ++i)
            Frame();
        return task.IsDone();
    }

    std::shared_ptr<game::bowhold::ShootSettings> settings =
        std::make_shared<game::bowhold::ShootSettings>();
    AllyRangeUnit* archer = nullptr;
    engine::Animator* animator = nullptr;
    game::bowhold::RangedUnitAnimator* view = nullptr;
    engine::GameObject* bowArrow = nullptr;
};

TEST_F(AllyRangeUnitTest, ReleaseMakesTheArrowAtOnceAndShootsItAfterTheDelay) {
    archer->StartAiming();
    // The two values differ on purpose: the view must report 0.4, so passing on the 0.5 would be
    // noticed.
    archer->UpdateTension(0.5f, 0.4f);
    EXPECT_EQ(view->CurrentForce(), 0.4f);

    engine::Task<engine::Handle<Arrow>> release = archer->Release({0, 0, 1}, 20.0f);
    // Looked up before any frame runs, which proves that Release itself makes the arrow and leaves
    // just the shot to wait.
    const auto arrows = world.FindAll<Arrow>();
    ASSERT_EQ(arrows.size(), 1u);
    Arrow* made = arrows.front();
    EXPECT_EQ(made->GetTransform().Position(), engine::Vec3(0, 5, 1)) << "placed at the anchor";
    EXPECT_EQ(made->rb->Velocity(), engine::Vec3(0.0f)) << "not shot before the delay";

    ASSERT_TRUE(RunUntilDone(release));
    EXPECT_EQ(release.Result().Get(), made);
    const engine::Vec3 velocity = made->rb->Velocity();
    // A force of 20 spread by 10 % lies between 20 * 0.9 = 18 and 20 * 1.1 = 22; the small margin
    // allows for rounding.
    EXPECT_GE(glm::length(velocity), 18.0f - 1e-3f);
    EXPECT_LE(glm::length(velocity), 22.0f + 1e-3f);
    // The spread may change the speed but not the direction, so the normalized velocity must still
    // equal forward.
    EXPECT_NEAR(glm::length(engine::SafeNormalize(velocity) - engine::kForward), 0.0f, 1e-4f);
    EXPECT_FALSE(bowArrow->ActiveSelf()) << "the bow's arrow is hidden after the shot";
}

TEST_F(AllyRangeUnitTest, AnArcherDestroyedDuringTheDelayShootsNothing) {
    settings->delayRandomness = 1.0f;
    engine::Task<engine::Handle<Arrow>> release = archer->Release({0, 0, 1}, 20.0f);
    // Destroyed before a frame has run, while the release is still waiting.
    world.Destroy(&archer->GetGameObject());
    // The task must finish even though its archer is gone; a caller waiting on it would otherwise
    // never go on.
    ASSERT_TRUE(RunUntilDone(release));
    EXPECT_EQ(release.Result().Get(), nullptr) << "the arrow waited under the archer";
    EXPECT_TRUE(world.FindAll<Arrow>().empty());
}

TEST_F(AllyRangeUnitTest, WithoutARagdollTheFallenCastlesArcherVanishes) {
    archer->FinalDeath({0, 0, -10});
    EXPECT_FALSE(archer->GetGameObject().ActiveSelf());
}

TEST_F(AllyRangeUnitTest, WithARagdollTheArcherIsThrownAwayFromTheCastle) {
    engine::GameObject& model = view->GetGameObject();
    // The model is switched off while the ragdoll gets its bone, so the ragdoll starts with the
    // body and collider already there.
    model.SetActive(false);
    auto* ragdoll = model.AddComponent<talvo::player::Ragdoll>();
    engine::GameObject* spine = world.CreateObject("middleSpine", &model.GetTransform());
    spine->GetTransform().SetLocalPosition({0, 1.25f, 0});
    // With 2 kg, an impulse of 10 gives a speed of 5. The fixture's world has no gravity, so
    // nothing else adds to that velocity.
    spine->AddComponent<engine::Rigidbody>()->mass = 2.0f;
    spine->AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.1f);
    ragdoll->ragdollBones[9] = &spine->GetTransform();
    archer->ragdoll = ragdoll;
    model.SetActive(true);
    Frame();
    // Mind the sense of this flag: it is true while the archer stands and turns false when the
    // body is thrown and the animator stops.
    ASSERT_TRUE(ragdoll->IsOn());

    // The throw points from this position to the archer: (0, 5, 0) - (-3, 5, -4) = (3, 0, 4), of
    // length 5, which normalizes to (0.6, 0, 0.8).
    archer->FinalDeath({-3, 5, -4});  // 5 m behind and left of the archer, level with it
    EXPECT_FALSE(ragdoll->IsOn());
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(archer->GetGameObject().ActiveSelf());
    // An impulse of 10 on 2 kg, along (0.6, 0, 0.8).
    EXPECT_NEAR(
        glm::length(spine->GetComponent<engine::Rigidbody>()->Velocity() - engine::Vec3(3, 0, 4)),
        0.0f, 1e-3f);
}

}  // namespace
