/*
 * Runs the shipped humanoid graphs and a shipped scene from the real assets folder, so it checks
 * content as much as code. The fixture builds a skeleton whose bone names the clips' curve paths
 * must match, then the tests play states, set parameters and measure where bones end up in world
 * space. Thresholds are loose on purpose of pose, such as an elbow's height, rather than exact
 * values. The scene test stands apart from the fixture and sets up its own engine, log capture and
 * component registration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ManualEngine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"

namespace {

/// The shipped humanoid graphs on the unit skeleton.
class HumanoidContentTest : public enginetest::ManualEngineTest {
protected:
    // Positions are relative to the parent. The right arm therefore sits at 1 + 0.25 + 0.35 = 1.6
    // m, and its elbow hangs 0.3 m lower, at 1.3 m.
    HumanoidContentTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        model = world.CreateObject("Model");
        engine::Transform* pelvis = Bone("pelvis", &model->GetTransform(), {0, 1, 0});
        Bone("leftKnee", Bone("leftHips", pelvis, {-0.12f, -0.05f, 0}), {0, -0.45f, 0});
        Bone("rightKnee", Bone("rightHips", pelvis, {0.12f, -0.05f, 0}), {0, -0.45f, 0});
        engine::Transform* spine = Bone("middleSpine", pelvis, {0, 0.25f, 0});
        Bone("head", spine, {0, 0.45f, 0});
        Bone("leftElbow", Bone("leftArm", spine, {-0.22f, 0.35f, 0}), {0, -0.3f, 0});
        rightElbow = Bone("rightElbow", Bone("rightArm", spine, {0.22f, 0.35f, 0}), {0, -0.3f, 0});
    }
    ~HumanoidContentTest() override { engine::Resources::SetRoot(previousRoot); }

    // Returns the new bone so that calls can be nested, the inner one serving as parent of the
    // outer.
    engine::Transform* Bone(const char* name, engine::Transform* parent, engine::Vec3 at) {
        engine::Transform& bone = world.CreateObject(name, parent)->GetTransform();
        bone.SetLocalPosition(at);
        return &bone;
    }
    // Goes through the component's controller path and Load, not SetGraph, so the graph is found
    // by name under the resources root.
    engine::Animator* Animate(const char* graph) {
        auto* animator = model->AddComponent<engine::Animator>();
        animator->controller = graph;
        animator->Load();
        return animator;
    }

    // Initialised before the constructor body changes the root, which is what lets the destructor
    // put the old one back.
    std::string previousRoot = engine::Resources::Root();
    engine::GameObject* model = nullptr;
    engine::Transform* rightElbow = nullptr;
};

TEST_F(HumanoidContentTest, EveryCurveOfTheGraphsFindsItsBone) {
    for (const char* graph :
         {"Animations/Humanoid/Melee.controller", "Animations/Humanoid/Archer.controller"}) {
        SCOPED_TRACE(graph);
        engine::Animator* animator = Animate(graph);
        ASSERT_NE(animator->Graph(), nullptr);
        // A curve path without a bone logs a warning at binding, so an empty log means the paths
        // were all found. The streamed message is evaluated only on failure, when there is an
        // entry to show.
        EXPECT_TRUE(log.Sink().Entries().empty()) << log.Sink().Entries().front().message;
        for (const char* state : {"Idle", "Walk", "Attack", "Hit"})
            EXPECT_GE(animator->FindLayer(state), 0) << state;
        // The same model is used for both graphs, so the first animator has to go before the
        // second is added.
        world.Destroy(animator);
        Frame();
    }
}

TEST_F(HumanoidContentTest, TheAttackHitsOnceAndEndsOnceSwingingTheRightArm) {
    engine::Animator* animator = Animate("Animations/Humanoid/Melee.controller");
    std::vector<std::string> events;
    engine::Subscription hit = animator->OnEvent("TriggerAttackPoint", [&] {
        events.push_back("hit");
        // Checked inside the handler, so it sees the arm at the moment the hit fires and not after
        // the frame loop.
        EXPECT_LT(rightElbow->Position().y, 1.7f) << "the arm came down from the wind-up";
    });
    engine::Subscription end =
        animator->OnEvent("TriggerAttackEnd", [&] { events.push_back("end"); });
    animator->Play("Attack");
    float highest = 0.0f;
    // Runs on after the attack, so an event fired twice would show up in the list.
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        highest = std::max(highest, rightElbow->Position().y);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "end"}));
    // With the shoulder at 1.6 m and an upper arm of 0.3 m, the elbow can reach 1.9 m at most
    // unless the body moves, so 1.85 asks for an arm that is almost upright.
    EXPECT_GT(highest, 1.85f) << "the elbow rose high above the shoulder (1.6 m) to wind up";
}

TEST_F(HumanoidContentTest, TheArchersDrawFollowsForceAndItsAimFollowsHeight) {
    engine::Animator* animator = Animate("Animations/Humanoid/Archer.controller");
    animator->Play("SK_Archer_Load_n_Shot");
    // Parameters take effect on the next update, hence the frame between setting them and reading
    // the position.
    auto handAt = [&](float force, float height) {
        animator->SetFloat("Force", force);
        animator->SetFloat("Height", height);
        Frame();
        return rightElbow->Position();
    };
    // Height stays 0 in both poses, so the difference in z comes from Force alone.
    engine::Vec3 rest = handAt(0.0f, 0.0f);
    engine::Vec3 drawn = handAt(0.69f, 0.0f);
    EXPECT_LT(drawn.z, rest.z - 0.1f) << "the string hand comes back towards the body";
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.69f);
    engine::Transform* bowHand = model->GetTransform().Find("leftElbow");
    // The returned right elbow is not needed here; the call is made for the pose it leaves behind.
    // Force stays at 0.5 so that just the aim differs.
    handAt(0.5f, -1.0f);
    float low = bowHand->Position().y;
    handAt(0.5f, 1.0f);
    EXPECT_GT(bowHand->Position().y, low + 0.1f) << "a higher aim lifts the bow";
}

}  // namespace

namespace {

TEST(AnimationShowcaseSceneTest, TheWalkerStridesWhileTheOthersHoldTheirPoses) {
    // Declared before the engine, so it is already capturing while the engine starts and is
    // destroyed after it.
    engine::ScopedLogCapture log;
    engine::Engine engine(enginetest::ManualOptions());
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    // The component types are registered before the scene that uses them is loaded.
    engine::RegisterRenderComponents();
    engine::RegisterAnimationComponents();
    engine::SceneManager scenes(engine);
    scenes.LoadSceneAsync("AnimationShowcase", engine::LoadSceneMode::Single);
    // The load is asynchronous, so the engine has to advance before the objects can be looked up.
    engine.Advance(0.05, 2);
    engine::GameObject* walker = engine.GetWorld().Find("Walker");
    engine::GameObject* striker = engine.GetWorld().Find("Striker");
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(striker, nullptr);
    engine::Transform* leftHip = walker->GetTransform().Find("leftHips");
    engine::Transform* strikeArm = striker->GetTransform().Find("rightArm");
    std::vector<float> swing;
    engine::Quat held = strikeArm->LocalRotation();
    for (int i = 0; i < 4; ++i) {
        // Four samples 0.25 s apart span 0.75 s of the stride. The test looks at the spread
        // between the extremes, so it does not matter at which phase the walk begins.
        swing.push_back(engine::ToEulerDeg(leftHip->LocalRotation()).x);
        engine.Advance(0.25);
    }
    EXPECT_GT(*std::max_element(swing.begin(), swing.end()) -
                  *std::min_element(swing.begin(), swing.end()),
              30.0f)
        << "the leg swings through the stride";
    // For unit quaternions a dot product of 1 means the same rotation, so the striker has not
    // moved during the second that passed.
    EXPECT_NEAR(glm::dot(held, strikeArm->LocalRotation()), 1.0f, 1e-5f);
    EXPECT_TRUE(log.Sink().Entries().empty()) << log.Sink().Entries().front().message;
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
