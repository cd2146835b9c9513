/*
 * Checks a controller that plays states on the Animator beside it: by name, chosen from a list by
 * a number, or from a random point. Each test builds its model through `Controlled`, which
 * configures both components while the object is inactive. Some tests set the number by hand to
 * get a fixed choice, while another lets the controller roll it and follows the copy that arrives
 * in the graph's "RandomNumber" parameter. The last one covers a controller without rolling and
 * one without an Animator.
 */
#include "gameplay/talvo/player/AnimatorController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../engine/animation/AnimationFixtures.h"

namespace {

using talvo::player::AnimatorController;

/// The rig of the animation fixture with a graph of three states on the base layer and one on
/// a second layer, and a controller beside the animator.
class AnimatorControllerTest : public animtest::AnimationTest {
protected:
    // The clip and the graph must be written before a test creates a model, as the animator refers
    // to the graph by name. The second layer holds a state that the base layer lacks, which lets a
    // test see whether the right layer is found.
    AnimatorControllerTest() {
        Slide("Clips/A", 1.0f, 2.0f);
        Write("Graph", R"({"parameters": {"RandomNumber": 0}, "layers": [
            {"name": "Base", "states": [{"name": "First", "clip": "Clips/A"},
              {"name": "Second", "clip": "Clips/A"}, {"name": "Third", "clip": "Clips/A"}]},
            {"name": "Upper", "states": [{"name": "Wave", "clip": "Clips/A"}]}]})");
    }

    /// A new model (inactive until set up) with an animator and a controller; `setUp` runs
    /// before they awake.
    AnimatorController* Controlled(const std::function<void(AnimatorController&)>& setUp = {}) {
        // The object stays inactive until the graph name and the changes of `setUp` are in place,
        // so both components awake with their final fields.
        engine::GameObject* unit = world.CreateObject("Unit");
        unit->SetActive(false);
        unit->AddComponent<engine::Animator>()->controller = "Graph";
        auto* controller = unit->AddComponent<AnimatorController>();
        if (setUp)
            setUp(*controller);
        unit->SetActive(true);
        return controller;
    }
};

TEST_F(AnimatorControllerTest, PlayRandomPicksByTheRandomNumberClamped) {
    AnimatorController* controller = Controlled();
    const std::vector<std::string> names = {"First", "Second", "Third"};
    // With three names, 0.5 lands on the middle one and 0.999 already on the last. A number of
    // exactly 1.0 must not run past the end, and -0.4 and 7.0 are held to the first and last name.
    struct Case {
        float randomNumber;
        const char* expected;
    } cases[] = {{1.0f, "Third"},   {0.0f, "First"},  {0.5f, "Second"},
                 {0.999f, "Third"}, {-0.4f, "First"}, {7.0f, "Third"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.randomNumber);
        // Starts each row from the same state, so arriving at "First" or "Third" is a real change
        // and not left from the row before.
        controller->Play("Second", 0.0f);
        controller->randomNumber = c.randomNumber;
        controller->PlayRandom(names);
        EXPECT_EQ(controller->AnimatorComponent()->CurrentStateName(), c.expected);
        EXPECT_FALSE(controller->AnimatorComponent()->IsInTransition()) << "played directly";
    }
    controller->PlayRandom({"Wave"});
    EXPECT_EQ(controller->AnimatorComponent()->CurrentStateName(1), "Wave")
        << "on the layer that holds it";
    // An empty list is refused before anything is played: the base layer still shows "Third" from
    // the last row.
    EXPECT_THROW(controller->PlayRandom({}), std::invalid_argument);
    EXPECT_EQ(controller->AnimatorComponent()->CurrentStateName(0), "Third");
}

TEST_F(AnimatorControllerTest, PlayRestartsTheStateAndPlayFromRandomFrameFadesIn) {
    AnimatorController* controller = Controlled();
    engine::Animator* animator = controller->AnimatorComponent();
    controller->Play("Second", 0.2f);
    Frames(10);
    // The state is already running and has advanced for ten frames. Playing it again has to bring
    // its time back to 0 and leave no transition, in spite of the 0.2 passed.
    controller->Play("Second", 0.2f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    EXPECT_FALSE(animator->IsInTransition());

    std::vector<float> starts;
    // No frame runs inside the loop, so the time read is the starting point itself. "Second"
    // stands at 0, so a value from 0.3 up must belong to the state fading in.
    for (int i = 0; i < 20; ++i) {
        controller->PlayFromRandomFrame("Third", 0.2f, 0.3f, 0.6f);
        EXPECT_TRUE(animator->IsInTransition());
        starts.push_back(animator->NormalizedTime());
    }
    auto [low, high] = std::minmax_element(starts.begin(), starts.end());
    EXPECT_GE(*low, 0.3f);
    EXPECT_LE(*high, 0.6f);
    EXPECT_LT(*low, *high) << "drawn, not fixed";
    Frames(20);  // the fade lasts 0.2 × 2 s
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Third");
}

TEST_F(AnimatorControllerTest, TheRandomNumberRollsWhileTheComponentLives) {
    AnimatorController* controller = Controlled([](AnimatorController& c) {
        c.isRandomEnabled = true;
        c.randomsUpdateTime = 0.5f;
        c.randomsRange = {2.0f, 3.0f};
    });
    engine::Animator* animator = controller->AnimatorComponent();
    std::vector<float> rolls = {controller->RandomNumber()};
    // A frame here lasts 0.02 s. Rolls fall at 0, 0.5 and 1.0 s, and the next would come at 1.5 s,
    // after the loop, which makes three.
    for (int frame = 0; frame < 70; ++frame) {  // 1.4 s
        Frame();
        EXPECT_FLOAT_EQ(animator->GetFloat("RandomNumber"), controller->RandomNumber());
        if (controller->RandomNumber() != rolls.back())
            rolls.push_back(controller->RandomNumber());
    }
    EXPECT_EQ(rolls.size(), 3u) << "at once, then every 0.5 s";
    for (float roll : rolls) {
        EXPECT_GE(roll, 2.0f);
        EXPECT_LE(roll, 3.0f);
    }
    // The frame after `Destroy` lets the removal take effect. The -1 lies outside the range of 2
    // to 3, so any roll during the next 60 frames, 1.2 s and thus more than two intervals, would
    // replace it visibly.
    world.Destroy(controller);
    Frame();
    animator->SetFloat("RandomNumber", -1.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(animator->GetFloat("RandomNumber"), -1.0f) << "the rolling ended with it";
}

TEST_F(AnimatorControllerTest, WithoutRandomsOrAnAnimator) {
    AnimatorController* still = Controlled();
    // Rolling is off by default, so the parameter keeps the 0 given in the graph.
    Frames(60);
    EXPECT_FLOAT_EQ(still->AnimatorComponent()->GetFloat("RandomNumber"), 0.0f);

    // A missing Animator is no error when the component is added; only playing throws, and the
    // message names the object so that the faulty one can be found.
    auto* alone = world.CreateObject("Alone")->AddComponent<AnimatorController>();
    EXPECT_EQ(alone->AnimatorComponent(), nullptr);
    try {
        alone->Play("First", 0.0f);
        ADD_FAILURE() << "played without an animator";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Alone' has no Animator"), std::string::npos);
    }
}

}  // namespace
