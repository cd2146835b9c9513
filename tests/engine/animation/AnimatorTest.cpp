/*
 * Plays graphs on the fixture's three-bone rig and reads the result back from the arm's local x
 * position. The sliding clips are linear, so that x shows the playback time and the blend weights
 * directly, and expected values can be worked out by hand. Tests that go through Frames let the
 * engine update the animator, while those calling Sample step it themselves for exact control of
 * time. Fired events are gathered in one list through subscriptions that the fixture keeps alive.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationFixtures.h"
#include "engine/log/Log.h"

namespace {

using engine::AnimationError;
using engine::Animator;

/// The rig of the fixture with a graph of sliding clips: "Slow" (arm.x 0 to 1 over 1 s, loop),
/// "Fast" (0 to 10 over 0.5 s, loop), "Once" (0 to 4 over 2 s, no loop), a blend "Lean" by
/// "Height" between Slow and Fast, "Draw" driven by "Force", and an override layer "Upper" with
/// "Raise" (arm.x at 100).
class AnimatorTest : public animtest::AnimationTest {
protected:
    // The clips are written before Animate loads the graph, since loading a graph also loads its
    // clips and throws when one is missing.
    AnimatorTest() {
        Slide("Clips/Slow", 1.0f, 1.0f, true,
              R"([{"time": 0.0, "name": "Start"}, {"time": 0.25, "name": "Quarter"},
                  {"time": 0.75, "name": "ThreeQuarters"}])");
        Slide("Clips/Fast", 10.0f, 0.5f);
        Slide("Clips/Once", 4.0f, 2.0f, false, R"([{"time": 2.0, "name": "End"}])");
        // A single key makes a constant curve, so any share of this clip in a blend stands out as
        // a large x.
        Write("Clips/Raise", R"({"length": 1, "loop": true, "curves": [{"path": "pelvis/arm",
            "property": "position", "keys": [[0, 100, 0, 0]]}]})");
        // Lean lists its motions with the higher threshold first, so blending must not depend on
        // the order in the file. Upper has weight 0 and leaves the base layer's pose as it is.
        Write("Graph", R"({"parameters": {"Height": 0, "Force": 0},
          "layers": [
            {"name": "Base", "defaultState": "Slow", "states": [
              {"name": "Slow", "clip": "Clips/Slow"},
              {"name": "Fast", "clip": "Clips/Fast", "speed": 2},
              {"name": "Once", "clip": "Clips/Once"},
              {"name": "Draw", "clip": "Clips/Once", "timeParameter": "Force"},
              {"name": "Lean", "blend": {"parameter": "Height", "motions": [
                {"threshold": 1, "clip": "Clips/Fast"}, {"threshold": -1, "clip": "Clips/Slow"}]}}]},
            {"name": "Upper", "weight": 0, "states": [
              {"name": "Rest", "clip": "Clips/Slow"}, {"name": "Raise", "clip": "Clips/Raise"}]}]})");
        animator = Animate("Graph");
        // The handler captures the name by value because the loop variable is gone by the time
        // events fire.
        for (const char* name : {"Start", "Quarter", "ThreeQuarters", "End"})
            subscriptions.push_back(
                animator->OnEvent(name, [this, name] { events.push_back(name); }));
    }

    Animator* animator = nullptr;
    std::vector<std::string> events;
    // Declared after the event list, so it is destroyed first and the handlers end before the list
    // they push into.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(AnimatorTest, LoopingAndHeldClipsPoseTheBoneEveryUpdate) {
    Frames(5, 0.05);  // Slow at 0.25 s
    EXPECT_NEAR(ArmX(), 0.25f, 1e-4f);
    // Another 20 × 0.05 s brings the clock to 1.25 s, which on a looping 1 s clip poses like 0.25
    // s.
    Frames(20, 0.05);  // 1.25 s: wrapped
    EXPECT_NEAR(ArmX(), 0.25f, 1e-4f);
    EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-4f) << "normalised time keeps growing";

    animator->Play("Once");
    // One second into a 2 s clip that slides to 4 puts the arm at 2. The 30 frames after it run to
    // 4 s, well past the end.
    Frames(10, 0.1);
    EXPECT_NEAR(ArmX(), 2.0f, 1e-4f);
    Frames(30, 0.1);
    EXPECT_NEAR(ArmX(), 4.0f, 1e-4f) << "a clip that does not loop holds its last pose";
    EXPECT_EQ(animator->CurrentStateName(), "Once");
}

TEST_F(AnimatorTest, SpeedsOfTheStateAndTheAnimatorMultiply) {
    animator->Play("Fast", -1, 0.0f);
    animator->speed = 0.5f;
    Frame(0.1);  // 0.1 s × 2 × 0.5 of a 0.5 s clip
    // That is 0.1 s of clip time, or 0.2 of the clip, and 0.2 of the slide to 10 puts the arm at
    // 2. The state length stays the clip's own 0.5 s whatever the speeds are.
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-4f);
    EXPECT_NEAR(ArmX(), 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.5f);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingInOrderEvenAcrossWraps) {
    // An event at time 0 counts as crossed by the first step after Play. One lying exactly where a
    // frame ends, such as Quarter after 0.25 s, fires then and not again in the next frame. For
    // the wrap, 0.7 s and then 0.6 s end at 1.3 s, so the second step crosses 0.75, 1.0 and 1.25.
    struct Case {
        const char* what;
        std::vector<double> frames;
        std::vector<std::string> expected;
    } cases[] = {
        {"small steps", {0.1, 0.1, 0.1}, {"Start", "Quarter"}},
        {"no moment crossed twice", {0.25, 0.25}, {"Start", "Quarter"}},
        {"one frame over several moments", {0.9}, {"Start", "Quarter", "ThreeQuarters"}},
        {"across the loop wrap",
         {0.7, 0.6},
         {"Start", "Quarter", "ThreeQuarters", "Start", "Quarter"}},
        {"a frame longer than the loop",
         {2.3},
         {"Start", "Quarter", "ThreeQuarters", "Start", "Quarter", "ThreeQuarters", "Start",
          "Quarter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Play starts the state again from 0, so no case inherits the clock of the one before.
        animator->Play("Slow");
        events.clear();
        for (double dt : c.frames)
            animator->Sample(static_cast<float>(dt));
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(AnimatorTest, AnEventAtTheEndOfAClipThatHoldsFiresOnce) {
    animator->Play("Once");
    // Runs to 3 s, a full second past the event at 2 s, to show that holding the last pose does
    // not fire it again.
    for (int i = 0; i < 30; ++i)
        animator->Sample(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"End"});
}

TEST_F(AnimatorTest, CrossFadeBlendsOverAFractionOfTheTargetAndSilencesTheOldState) {
    // The third argument is a normalised start time. The step of zero applies it without moving
    // the clock, and the list is cleared so that later checks see just the fade.
    animator->Play("Slow", 0, 0.5f);
    animator->Sample(0.0f);
    events.clear();
    // Once is 2 s long: a 0.25 fade lasts 0.5 s.
    animator->CrossFade("Once", 0.25f, -1, 0.0f);
    EXPECT_TRUE(animator->IsInTransition());
    // The target counts as the current state from the start of the fade, not from its end.
    EXPECT_EQ(animator->CurrentStateName(), "Once");
    animator->Sample(0.25f);
    // Half way: Slow at 0.75 (x 0.75), Once at 0.25 s (x 0.5).
    EXPECT_NEAR(ArmX(), 0.5f * 0.75f + 0.5f * 0.5f, 1e-4f);
    EXPECT_TRUE(events.empty()) << "the state fading out passed its 0.75 moment silently";
    // The fade's 0.5 s are now used up. Once stands at 0.5 s of 2, so x is 4 × 0.25 = 1 with
    // nothing left of Slow.
    animator->Sample(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(ArmX(), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, BlendsAndTimeParametersFollowTheirParameters) {
    animator->Play("Lean", -1, 0.5f);
    // At normalised time 0.5 Slow gives 0.5 and Fast gives 5. Height -1 selects Slow, -3 is held
    // at that lowest threshold, 0 mixes both equally to 2.75, and 1 selects Fast.
    struct Case {
        float height;
        float expected;
    } cases[] = {{-1.0f, 0.5f}, {-3.0f, 0.5f}, {0.0f, 0.5f * 0.5f + 0.5f * 5.0f}, {1.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        animator->SetFloat("Height", c.height);
        animator->Play("Lean", -1, 0.5f);
        animator->Sample(0.0f);
        EXPECT_NEAR(ArmX(), c.expected, 1e-4f);
    }

    animator->Play("Draw");
    // Three frames are run per value, the last at a held Force of 2. End must still be recorded
    // once, so staying at the end does not repeat it.
    for (float force : {0.25f, 0.5f, 2.0f}) {
        animator->SetFloat("Force", force);
        Frames(3);
    }
    EXPECT_NEAR(ArmX(), 4.0f, 1e-4f) << "the time is the parameter, clamped to 1";
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"End"});
    animator->SetFloat("Force", 0.5f);
    Frame();
    EXPECT_NEAR(ArmX(), 2.0f, 1e-4f) << "and may go back";
}

TEST_F(AnimatorTest, LaterLayersOverrideByTheirWeight) {
    // Raise sits on two layers, so a search by name can be told apart from a call that gives the
    // layer. Base at 0.5 with Upper at half weight makes 0.25 + 50 = 50.25, and Top adds nothing
    // while Idle plays its empty clip.
    Write("Layered", R"({"layers": [
        {"name": "Base", "states": [{"name": "Slow", "clip": "Clips/Slow"}]},
        {"name": "Upper", "weight": 0.5, "states": [{"name": "Raise", "clip": "Clips/Raise"}]},
        {"name": "Top", "weight": 1, "defaultState": "Idle", "states": [
           {"name": "Idle", "clip": "Clips/Empty"}, {"name": "Raise", "clip": "Clips/Raise"}]}]})");
    Write("Clips/Empty", R"({"length": 1, "loop": true})");
    // A second rig keeps this animator away from the arm that the fixture's own animator poses.
    // The child names have to match the curve path "pelvis/arm".
    engine::GameObject* other = world.CreateObject("Other");
    world.CreateObject("pelvis", &other->GetTransform());
    engine::Transform& otherArm =
        world.CreateObject("arm", &other->GetTransform().GetChild(0)->GetTransform())
            ->GetTransform();
    auto* layered = other->AddComponent<Animator>();
    layered->SetGraph(engine::AnimatorGraph::Load("Layered"));
    layered->Play("Slow", 0, 0.5f);
    layered->Sample(0.0f);
    EXPECT_NEAR(otherArm.LocalPosition().x, 0.5f * 0.5f + 0.5f * 100.0f, 1e-3f)
        << "a layer whose state moves nothing keeps the pose beneath";
    EXPECT_EQ(layered->FindLayer("Raise"), 1) << "the first layer holding the state";
    layered->Play("Raise", 2);
    layered->Sample(0.0f);
    EXPECT_NEAR(otherArm.LocalPosition().x, 100.0f, 1e-3f);
    EXPECT_TRUE(layered->HasState(2, "Idle"));
    EXPECT_FALSE(layered->HasState(0, "Idle"));
    // An index past the last layer answers false and does not throw.
    EXPECT_FALSE(layered->HasState(7, "Idle"));
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesTheBonesAlone) {
    Frames(5);
    animator->SetEnabled(false);
    // Set after disabling. An animator still running would overwrite all three components, since
    // the clip's keys are whole positions.
    arm->SetLocalPosition({7, 7, 7});
    Frames(10);
    EXPECT_EQ(arm->LocalPosition(), engine::Vec3(7, 7, 7));
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4f) << "its clock stood still";
}

TEST_F(AnimatorTest, UnknownNamesAreClearErrorsThatChangeNothing) {
    animator->Play("Fast");
    animator->SetFloat("Height", 0.5f);
    // Raise does exist, on layer 1, so the second case shows that a given layer is not widened to
    // a search of the others.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* expected;
    } cases[] = {
        {"state", [&] { animator->Play("Fly"); }, "no layer holds a state named 'Fly'"},
        {"state on a layer", [&] { animator->CrossFade("Raise", 0.1f, 0); },
         "layer 0 has no state named 'Raise'"},
        {"layer", [&] { animator->Play("Slow", 5); }, "layer 5 has no state named 'Slow'"},
        {"parameter", [&] { animator->SetFloat("Speed", 1); }, "no float parameter named 'Speed'"},
        {"parameter read", [&] { (void)animator->GetFloat("Speed"); }, "no float parameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "accepted";
        } catch (const AnimationError& e) {
            EXPECT_NE(std::string(e.what()).find("Animator on 'Model' (Graph)"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // Both values were set before the failing calls and must have survived them.
    EXPECT_EQ(animator->CurrentStateName(), "Fast");
    EXPECT_FLOAT_EQ(animator->GetFloat("Height"), 0.5f);
}

TEST_F(AnimatorTest, ACurvePathWithoutABoneIsReportedOnceAtBinding) {
    Write("Clips/Stray", R"({"length": 1, "curves": [
        {"path": "pelvis/tail", "property": "position", "keys": [[0, 1, 1, 1]]},
        {"path": "pelvis/tail", "property": "rotation", "keys": [[0, 1, 1, 1]]},
        {"path": "pelvis/arm", "property": "scale", "keys": [[0, 2, 2, 2]]}]})");
    // The missing bone is named by two curves and reached through two states, yet one warning is
    // expected for it.
    Write("Stray", R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "clip": "Clips/Stray"}, {"name": "B", "clip": "Clips/Stray"}]}]})");
    log.Sink().Clear();
    auto* stray = model->AddComponent<Animator>();
    stray->SetGraph(engine::AnimatorGraph::Load("Stray"));
    // Several frames, so a warning repeated on each update would push the count above one.
    Frames(3);
    size_t warnings = 0;
    for (const auto& entry : log.Sink().Entries()) {
        if (entry.level == engine::LogLevel::Warning &&
            entry.message.find("'pelvis/tail'") != std::string::npos)
            ++warnings;
    }
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(arm->LocalScale(), engine::Vec3(2.0f)) << "the bound curves still play";
}

TEST_F(AnimatorTest, EndedSubscriptionsAndOtherNamesAreNotCalled) {
    // Ends the fixture's own subscriptions, which is why the list must stay empty although Slow
    // passes Start and Quarter.
    subscriptions.clear();
    int calls = 0;
    engine::Subscription other = animator->OnEvent("Quarter", [&] { ++calls; });
    {
        // Ends with the block. Adding 100 would make a call through it unmistakable in the count.
        engine::Subscription gone = animator->OnEvent("Quarter", [&] { calls += 100; });
    }
    animator->Play("Slow");
    animator->Sample(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorTest, AHandlerMayChangeTheStateWhileEventsFire) {
    // The handler swaps the state while Sample is still firing Slow's events. The step must finish
    // without fault and leave Once as the current state.
    engine::Subscription restart = animator->OnEvent("Quarter", [&] { animator->Play("Once"); });
    animator->Play("Slow");
    animator->Sample(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Quarter"}));
    EXPECT_EQ(animator->CurrentStateName(), "Once");
}

}  // namespace
