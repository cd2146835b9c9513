/*
 * Checks how an archer's draw follows the force it is given. The graph ties the aiming state's
 * time to the "Force" parameter, so setting the force picks the pose. Aim sets it directly, up to
 * a cap; Release hides the arrow and raises it a step each frame until it reaches 1, when the
 * arrow shows again; StartAiming ends such a ramp early. The last test fills the component from a
 * template and has a bad value refused.
 */
#include "game/bowhold/unitviews/RangedUnitAnimator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "../../engine/animation/AnimationFixtures.h"
#include "engine/animation/Registration.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"
#include "game/bowhold/unitviews/Registration.h"

namespace {

using game::bowhold::RangedUnitAnimator;

/// The animation fixture's rig holding an arrow, with a graph whose aiming state's time is
/// "Force", and an archer animator beside the engine's.
class RangedUnitAnimatorTest : public animtest::AnimationTest {
protected:
    RangedUnitAnimatorTest() {
        Slide("Clips/Draw", 1.0f, 1.0f, false);
        Write("Graph", R"({"parameters": {"Force": 0, "Height": 0, "RandomNumber": 0},
            "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Clips/Draw"},
              {"name": "SK_Archer_Load_n_Shot", "clip": "Clips/Draw", "timeParameter": "Force"}]}]})");
        arrow = world.CreateObject("arrow", arm);
        // Switched off until the controller and the arrow are set, so both components awake with
        // their fields filled.
        model->SetActive(false);
        model->AddComponent<engine::Animator>()->controller = "Graph";
        archer = model->AddComponent<RangedUnitAnimator>();
        archer->arrow = arrow;
        model->SetActive(true);
        engineAnimator = archer->AnimatorComponent();
    }

    float Force() const { return engineAnimator->GetFloat("Force"); }

    engine::GameObject* arrow = nullptr;
    RangedUnitAnimator* archer = nullptr;
    engine::Animator* engineAnimator = nullptr;
};

TEST_F(RangedUnitAnimatorTest, AimHoldsTheDrawBelowTheShootMoment) {
    archer->StartAiming();
    EXPECT_EQ(engineAnimator->CurrentStateName(), "SK_Archer_Load_n_Shot");
    // Forces up to 0.69 pass unchanged, while 0.7 and 0.95 both come out as 0.69. The last row
    // shows that the force can fall again after being capped.
    struct Case {
        float height;
        float force;
        float shown;
    } cases[] = {{-1.0f, 0.3f, 0.3f},
                 {0.5f, 0.69f, 0.69f},
                 {1.0f, 0.7f, 0.69f},
                 {0.2f, 0.95f, 0.69f},
                 {0.0f, 0.1f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force);
        archer->Aim(c.height, c.force);
        EXPECT_FLOAT_EQ(archer->CurrentForce(), c.shown);
        EXPECT_FLOAT_EQ(Force(), c.shown);
        EXPECT_FLOAT_EQ(engineAnimator->GetFloat("Height"), c.height) << "set whatever the force";
    }
    archer->Aim(0.0f, 0.5f);
    // Aim changes the parameter at once, but the state's time follows when the animator next
    // updates.
    Frame();
    EXPECT_NEAR(engineAnimator->NormalizedTime(), 0.5f, 1e-5f) << "the force drives the draw";
}

TEST_F(RangedUnitAnimatorTest, ReleaseRunsTheDrawOnAndShowsTheArrowAtFullForce) {
    archer->StartAiming();
    archer->Aim(0.0f, 0.5f);
    archer->Release();
    EXPECT_FALSE(arrow->ActiveSelf());
    float previous = Force();
    int frames = 0;
    // The limit of 100 frames ends the loop if the ramp stalls; a sound ramp needs about 50.
    while (Force() < 1.0f && frames < 100) {
        Frame();
        ++frames;
        EXPECT_NEAR(Force() - previous, 0.01f, 1e-5f) << "frame " << frames;
        EXPECT_FLOAT_EQ(archer->CurrentForce(), Force());
        // The arrow must come back in the very frame the force reaches 1, neither earlier nor
        // later.
        EXPECT_EQ(arrow->ActiveSelf(), Force() >= 1.0f) << "frame " << frames;
        previous = Force();
    }
    // From 0.5 the way is 0.5 / 0.01 = 50 steps; repeated float addition may need one more or
    // fewer.
    EXPECT_NEAR(frames, 50, 1) << "0.01 a frame from 0.5";
    Frames(5);
    EXPECT_FLOAT_EQ(Force(), previous) << "the ramp stops at 1";
    EXPECT_TRUE(arrow->ActiveSelf());
}

TEST_F(RangedUnitAnimatorTest, AimingAgainEndsTheRelease) {
    archer->Aim(0.0f, 0.4f);
    archer->Release();
    Frames(10);
    // Ten steps of 0.01 take the force from 0.4 to 0.5, so the ramp is still under way when aiming
    // starts again.
    EXPECT_NEAR(Force(), 0.5f, 1e-5f);
    archer->StartAiming();
    EXPECT_TRUE(arrow->ActiveSelf());
    archer->Aim(0.0f, 0.2f);
    Frames(10);
    // A ramp that had kept running would have brought the force to 0.3 by now.
    EXPECT_FLOAT_EQ(Force(), 0.2f);

    archer->Release();
    archer->Release();
    Frame();
    // Two ramps side by side would add 0.02 in this frame and give 0.22.
    EXPECT_NEAR(Force(), 0.21f, 1e-5f) << "a second release replaces the first";
}

TEST_F(RangedUnitAnimatorTest, ReleaseOnAnInactiveArcherFailsAndKeepsTheArrow) {
    archer->StartAiming();
    model->SetActive(false);
    // The refusal must come before the arrow is hidden, or no ramp would run to show it again.
    EXPECT_THROW(archer->Release(), std::logic_error);
    EXPECT_TRUE(arrow->ActiveSelf());
}

TEST_F(RangedUnitAnimatorTest, TemplatesFillTheArcherAndRefuseAMomentOutsideTheClip) {
    // Templates find components by type name, so they must be registered here; the other tests add
    // theirs directly.
    engine::RegisterAnimationComponents();
    game::bowhold::RegisterUnitViewComponents();
    nlohmann::json archerJson = {
        {"name", "Archer"},
        {"components",
         {{{"type", "Animator"}, {"fields", {{"controller", "Graph"}}}},
          {{"type", "RangedUnitAnimator"},
           {"fields", {{"arrow", {{"ref", "shown"}}}, {"shootAnimationMoment", 0.6}}}}}},
        {"children", {{{"name", "arrow"}, {"id", "shown"}}}}};
    engine::GameObject* built =
        engine::Template::FromObject(archerJson, "Units/Archer.json")->Instantiate(world);
    auto* read = built->GetComponent<RangedUnitAnimator>();
    EXPECT_FLOAT_EQ(read->shootAnimationMoment, 0.6f);
    EXPECT_EQ(read->arrow.Get(), &built->GetTransform().GetChild(0)->GetGameObject());
    // The template leaves this field out, so it keeps its default.
    EXPECT_EQ(read->aimingAnimationName, "SK_Archer_Load_n_Shot");

    archerJson["components"][1]["fields"]["shootAnimationMoment"] = 1.5;
    const size_t before = world.ObjectCount();
    try {
        engine::Template::FromObject(archerJson, "Units/Archer.json")->Instantiate(world);
        FAIL() << "a release moment past the clip's end was taken";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("shootAnimationMoment"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(world.ObjectCount(), before);
}

}  // namespace
