/*
 * Drives a unit's animator on a small hand-written graph and checks what it relays and which state
 * the engine's animator shows. The fixture writes the clips and graph, Animated puts both
 * animators on the model, and Listen routes the two relays into one journal. The tests start an
 * action, step frames of 0.02 s and read the journal; Take empties it, so each check sees just the
 * calls since the one before. The last test swaps in the shipped assets to hold the default state
 * names against the real graph.
 */
#include "game/bowhold/unitviews/FieldUnitAnimator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../engine/animation/AnimationFixtures.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace {

using game::bowhold::FieldUnitAnimator;

/// The animation fixture's rig with a graph of idle, walk and a one-second attack whose hit
/// moment is at 0.5 s and whose end is at 1 s.
class FieldUnitAnimatorTest : public animtest::AnimationTest {
protected:
    FieldUnitAnimatorTest() {
        Slide("Clips/Loop", 1.0f, 2.0f);
        Slide("Clips/Attack", 1.0f, 1.0f, false,
              R"([{"time": 0.5, "name": "TriggerAttackPoint"},
                  {"time": 1.0, "name": "TriggerAttackEnd"}])");
        Write("Graph", R"({"parameters": {"RandomNumber": 0}, "layers": [{"name": "Base",
            "states": [{"name": "Idle", "clip": "Clips/Loop"}, {"name": "Walk", "clip": "Clips/Loop"},
                       {"name": "March", "clip": "Clips/Loop"},
                       {"name": "Attack", "clip": "Clips/Attack"}]}]})");
    }

    /// An animator and a unit animator on the model; `setUp` runs before they awake.
    FieldUnitAnimator* Animated(const std::string& graph,
                                const std::function<void(FieldUnitAnimator&)>& setUp = {}) {
        // The model is off while the components are added, so neither awakes before the controller
        // is named and `setUp` has changed the fields.
        model->SetActive(false);
        model->AddComponent<engine::Animator>()->controller = graph;
        auto* animator = model->AddComponent<FieldUnitAnimator>();
        if (setUp)
            setUp(*animator);
        model->SetActive(true);
        return animator;
    }

    /// Notes every call of both relays: persistent listeners and one one-time listener each.
    void Listen(FieldUnitAnimator& animator) {
        // Within one relay the persistent listener is expected ahead of the one-time one, so the
        // order of the notes is part of what the tests check.
        animator.OnAttackPointReached.AddListener([this] { journal.Note("point"); });
        animator.OnAttackEnded.AddListener([this] { journal.Note("end"); });
        animator.OnAttackPointReached.AddOneTimeListener([this] { journal.Note("point once"); });
        animator.OnAttackEnded.AddOneTimeListener([this] { journal.Note("end once"); });
    }

    enginetest::Journal journal;
};

TEST_F(FieldUnitAnimatorTest, AnAttackRelaysItsHitMomentAndEndOnce) {
    FieldUnitAnimator* animator = Animated("Graph");
    Listen(*animator);
    animator->StartAttack();
    Frames(24);  // 0.48 s
    EXPECT_TRUE(journal.Take().empty());
    // This reaches 0.52 s, past the event at 0.5 s; the 30 frames after it reach 1.12 s, past the
    // one at 1 s.
    Frames(2);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"point", "point once"}));
    Frames(30);  // past the end, where the clip holds its last pose
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"end", "end once"}));
    Frames(50);
    EXPECT_TRUE(journal.Take().empty()) << "a clip that does not loop fires its events once";

    animator->StartAttack();
    Frames(60);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"point", "end"}))
        << "the one-time listeners were used up";
}

TEST_F(FieldUnitAnimatorTest, ADestroyedUnitAnimatorHearsNothingMore) {
    FieldUnitAnimator* animator = Animated("Graph");
    Listen(*animator);
    animator->StartAttack();
    // Stops at 0.52 s, between the two events, so the end is still to come when the component is
    // destroyed. The 40 frames after that run to 1.32 s.
    Frames(26);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"point", "point once"}));
    world.Destroy(animator);
    Frames(40);
    EXPECT_TRUE(journal.Take().empty()) << "the attack's end reached a destroyed component";
    // The engine's animator lives on in the attack state, so the silence comes from the cut relay
    // and not from a stopped clip.
    EXPECT_EQ(model->GetComponent<engine::Animator>()->CurrentStateName(), "Attack");
}

TEST_F(FieldUnitAnimatorTest, WalkAndIdleFadeInFromARandomFrameAndAttackRestarts) {
    FieldUnitAnimator* animator =
        Animated("Graph", [](FieldUnitAnimator& a) { a.walkAnimationName = "March"; });
    engine::Animator& engineAnimator = *animator->AnimatorComponent();
    struct Case {
        std::function<void()> start;
        const char* state;
    } cases[] = {{[&] { animator->StartMovement(); }, "March"},
                 {[&] { animator->StartIdle(); }, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        std::vector<float> starts;
        for (int i = 0; i < 10; ++i) {
            // Going back to Attack first makes each start a real change of state, so a fade is due
            // on every pass.
            engineAnimator.Play("Attack");
            c.start();
            EXPECT_EQ(engineAnimator.CurrentStateName(), c.state);
            EXPECT_TRUE(engineAnimator.IsInTransition());
            // No frame runs between the start and this reading, so it is the drawn start point
            // itself, as a fraction of the clip.
            starts.push_back(engineAnimator.NormalizedTime());
        }
        for (float start : starts) {
            EXPECT_GE(start, 0.0f);
            EXPECT_LE(start, 1.0f);
        }
        EXPECT_NE(starts.front(), starts.back()) << "drawn, not fixed";
    }
    Frames(10);
    animator->StartAttack();
    EXPECT_EQ(engineAnimator.CurrentStateName(), "Attack");
    EXPECT_FALSE(engineAnimator.IsInTransition()) << "played directly after the fade request";
    EXPECT_FLOAT_EQ(engineAnimator.NormalizedTime(), 0.0f);
}

TEST_F(FieldUnitAnimatorTest, TheDefaultsPlayTheShippedMeleeGraph) {
    // The root must change before the animator is made, because the controller's path is looked up
    // under it.
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    FieldUnitAnimator* animator = Animated("Animations/Humanoid/Melee.controller");
    const engine::AnimatorGraph* graph = animator->AnimatorComponent()->Graph();
    ASSERT_NE(graph, nullptr);
    for (const std::string* name : {&animator->walkAnimationName, &animator->attackAnimationName,
                                    &animator->idleAnimationName})
        EXPECT_GE(animator->AnimatorComponent()->FindLayer(*name), 0) << *name;
    Listen(*animator);
    animator->StartAttack();
    Frames(100);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"point", "point once", "end", "end once"}));
}

}  // namespace
