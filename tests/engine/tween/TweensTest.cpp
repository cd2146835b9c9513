/*
 * Tests tweens, which move a value over time as the engine runs its frames, through the static
 * Tweens functions and the handles they return. Frames are stepped by hand, mostly by 0.25 s, so
 * expected values can be worked out exactly, and most tests ask for a linear ease for that reason.
 * A journal records the callbacks, which shows both their order and how often they run. The tests
 * also cover targets that die, callbacks that throw or start new tweens, and use without an
 * engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/Transform.h"
#include "engine/tween/IOpacityTarget.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/TweenError.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vec3;
using Lines = std::vector<std::string>;

/// A component with an opacity; notes every write so a write after death would be seen by ASan.
struct Fadeable : engine::Component, engine::IOpacityTarget {
    float opacity = 1.0f;
    // Lets a test tell that a tween has stepped its target, whatever opacity it wrote.
    int writes = 0;
    float GetOpacity() const override { return opacity; }
    void SetOpacity(float value) override {
        opacity = value;
        ++writes;
    }
};

class TweensTest : public enginetest::ManualEngineTest {
protected:
    /// A linear 0 → 10 tween over 1 s whose callbacks are journaled.
    engine::TweenHandle Journaled(float duration = 1.0f) {
        // Both callbacks are noted because a tween that finishes runs complete and then kill,
        // while one that is killed early runs just kill.
        return Tweens::Value(0.0f, 10.0f, duration, [this](float v) { value = v; })
            .SetEase(Ease::Linear)
            .OnComplete([this] { journal.Note("complete"); })
            .OnKill([this] { journal.Note("kill"); });
    }
    engine::Transform& NewTransform(const std::string& name) {
        return world.CreateObject(name)->GetTransform();
    }

    // Lies outside the 0 to 10 range of the journaled tween, so an unchanged -1 proves that
    // nothing has been written yet.
    float value = -1.0f;
    enginetest::Journal journal;
};

TEST_F(TweensTest, ProgressFollowsTimeAndEndsExactlyOnce) {
    auto tween = Journaled();
    EXPECT_EQ(value, -1.0f) << "a tween first steps in the next frame";
    const std::vector<std::pair<int, float>> checkpoints = {{1, 2.5f}, {2, 5.0f}, {3, 7.5f}};
    for (const auto& [frames, expected] : checkpoints) {
        Frame(0.25);
        EXPECT_FLOAT_EQ(value, expected) << "after frame " << frames;
        EXPECT_TRUE(tween.IsPlaying());
    }
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    // Frames after the end must not run the callbacks again; the journal below holds one of each.
    Frames(3, 0.25);
    EXPECT_EQ(journal.Take(), (Lines{"complete", "kill"}));
}

TEST_F(TweensTest, EndsOnTheFrameItsDurationIsReached) {
    int completions = 0;
    Tweens::DelayedCall(0.1f, [&] { ++completions; });
    // The delay and the duration add up to 0.3 s, which is frame 15. The setter may be null when
    // only the callbacks matter.
    Tweens::Value(0.0f, 1.0f, 0.2f, nullptr).SetDelay(0.1f).OnComplete([&] { ++completions; });
    // 0.08 s have passed, one frame short of the first end. Adding up 0.02 s steps must not let
    // rounding push the end to a sixth frame.
    Frames(4);
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 1) << "5 frames of 0.02 s reach 0.1 s";
    // Brings the total to 14 frames, or 0.28 s, one short of the second end.
    Frames(9);
    EXPECT_EQ(completions, 1);
    Frame();
    EXPECT_EQ(completions, 2);
}

TEST_F(TweensTest, EaseShapesTheValue) {
    float eased = 0.0f;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { eased = v; }).SetEase(Ease::OutCubic);
    Frames(2, 0.25);
    // OutCubic at half time is 1 - 0.5³ = 0.875.
    EXPECT_FLOAT_EQ(eased, 0.875f);
}

TEST_F(TweensTest, CustomCurveEases) {
    float eased = 0.0f;
    Tweens::Value(0.0f, 4.0f, 1.0f, [&](float v) { eased = v; })
        .SetEase(engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0.5f}},
                                        engine::CurveInterpolation::Linear));
    Frame(0.25);
    // At 0.25 the linear curve gives 0.5, so the value is 4 × 0.5 = 2.
    EXPECT_FLOAT_EQ(eased, 2.0f);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(eased, 2.0f) << "the end value is the curve's value at 1";
}

TEST_F(TweensTest, DelayPostponesTheStartAndCarriesOver) {
    Journaled().SetDelay(0.5f).OnStart([this] { journal.Note("start"); });
    Frame(0.25);
    EXPECT_EQ(value, -1.0f);
    // The delay is used up exactly here, so the tween starts in this frame with no time left over:
    // OnStart runs and the start value 0 is written.
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(journal.Take(), (Lines{"start"}));
    // Half a second after the start gives half of 10; the delay does not count towards the
    // progress.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweensTest, ToReadsItsStartValueWhenTheDelayEnds) {
    float x = 0.0f;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Frame(0.25);
    // Changed while the delay still runs, so the tween must start from 6 and not from the 0 it
    // would have read at creation.
    x = 6.0f;
    Frames(3, 0.25);
    // Of the 1 s passed, 0.5 s came after the delay: 6 + (10 - 6) × 0.5 = 8.
    EXPECT_FLOAT_EQ(x, 8.0f);
}

TEST_F(TweensTest, KillWithoutCompletingLeavesTheValue) {
    auto tween = Journaled();
    Frame(0.25);
    tween.Kill();
    // Killing an ended tween has no effect, so the journal holds a single kill.
    tween.Kill();
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(journal.Take(), (Lines{"kill"}));
}

TEST_F(TweensTest, CompleteJumpsToTheEndEvenWhileDelayed) {
    float x = 3.0f;
    int completions = 0;
    auto tween = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
                     .SetDelay(5.0f)
                     .OnComplete([&] { ++completions; });
    // Runs before the first frame and in the middle of the delay, yet the end value is written at
    // once.
    tween.Complete();
    // Asks for completion again on a tween that has already ended; the completion count must stay
    // at 1.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(x, 10.0f);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Kill and Complete return how many tweens they ended. A target, a text id and a number id each
// select their own tweens and leave the others running.
TEST_F(TweensTest, KillAndCompleteByTargetAndId) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    Tweens::Scale(a, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(b, 2.0f, 1.0f).SetEase(Ease::Linear);
    Journaled().SetId("counter");
    Journaled().SetId(int64_t{7});
    Frames(2, 0.25);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Complete("counter"), 1);
    // Take also empties the journal, so the next check sees just what happened after this one.
    EXPECT_EQ(journal.Take(), (Lines{"complete", "kill"}));
    EXPECT_EQ(Tweens::Kill(int64_t{7}), 1);
    EXPECT_EQ(journal.Take(), (Lines{"kill"}));
    // The tween with this id was completed above, so there is nothing left to end.
    EXPECT_EQ(Tweens::Kill("counter"), 0);
    Frame(0.25);
    // The first scale stays where it was killed, at 1 + 0.5, while the second goes on to 1 + 0.75.
    EXPECT_FLOAT_EQ(a.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(b.LocalScale().x, 1.75f);
}

TEST_F(TweensTest, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
    float game = 0.0f;
    float real = 0.0f;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    engine.GetTime().timeScale = 0.0f;
    // The frames still carry 0.5 s of real time, but scaled by zero they add nothing to game time.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    engine.GetTime().timeScale = 0.5f;
    Frame(0.25);
    // Half speed turns 0.25 s into 0.125 s of game time, while the unscaled tween adds the full
    // 0.25 s.
    EXPECT_FLOAT_EQ(game, 0.125f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

TEST_F(TweensTest, DestroyedTargetEndsItsTweensWithoutTouchingIt) {
    auto* object = world.CreateObject("faded");
    auto* fadeable = object->AddComponent<Fadeable>();
    int completions = 0;
    int kills = 0;
    Tweens::Fade(*fadeable, 0.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Tweens::Scale(object->GetTransform(), 3.0f, 1.0f);
    Frame(0.25);
    // Read before the destruction, because the pointer dangles afterwards. The count proves that
    // the fade was already running.
    EXPECT_EQ(fadeable->writes, 1);
    world.Destroy(object);
    // Two seconds would take both tweens past their end, had they not ended with their target. The
    // fade reports a kill and no completion.
    Frames(8, 0.25);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A tween starts either when a frame steps it or when Complete is called before its first step. In
// both cases OnStart may destroy the target, so the tween has to check again afterwards, before it
// touches the target or reports completion.
TEST_F(TweensTest, StartCallbackThatDestroysItsTargetEndsTheTweenUntouched) {
    struct Case {
        const char* name;
        bool completeAtOnce;
    };
    for (const Case c : {Case{"stepped", false}, Case{"completed", true}}) {
        auto* object = world.CreateObject(c.name);
        auto* fadeable = object->AddComponent<Fadeable>();
        int completions = 0;
        int kills = 0;
        auto tween = Tweens::Fade(*fadeable, 0.0f, 1.0f)
                         .OnStart([&] { world.DestroyImmediate(object); })
                         .OnComplete([&] { ++completions; })
                         .OnKill([&] { ++kills; });
        // Takes the second path, so the target is already gone when the frame below runs. In the
        // other case that frame starts the tween.
        if (c.completeAtOnce)
            tween.Complete();
        Frame(0.25);
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        EXPECT_EQ(kills, 1) << c.name;
    }
}

TEST_F(TweensTest, YoyoLoopsComeBackAndEndAtTheStart) {
    auto tween = Journaled().SetLoops(2, engine::LoopType::Yoyo);
    // 1.5 s is halfway through the second, backward loop, so 10 is on its way down to 0 and stands
    // at 5.
    Frames(6, 0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Completion is reported once for the tween as a whole, not once per loop.
    EXPECT_EQ(journal.Take(), (Lines{"complete", "kill"}));
}

TEST_F(TweensTest, EndlessRestartLoopRunsUntilCompleted) {
    // A count of -1 repeats without end, starting from 0 again each time. After 2.25 s the third
    // run is a quarter done, at 2.5.
    auto tween = Journaled().SetLoops(-1);
    Frames(9, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(tween.IsActive());
    // An endless tween has no last loop, so Complete goes to the end value of a run.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(journal.Take(), (Lines{"complete", "kill"}));
}

TEST_F(TweensTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    // Runs on real time, so the call comes after 0.5 s although game time stands still. The later
    // frames pass the delay again without a second call.
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetUnscaledTime();
    engine.GetTime().timeScale = 0.0f;
    Frame(0.25);
    EXPECT_EQ(calls, 0);
    Frames(3, 0.25);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweensTest, CompletionMayStartTheNextTweenOnTheSameTarget) {
    auto& t = NewTransform("t");
    // The callback runs while its own tween is ending, so killing by target here must neither
    // disturb that nor catch the tween started on the next line.
    Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&t] {
        Tweens::Kill(t);
        Tweens::Scale(t, 0.0f, 0.5f).SetEase(Ease::Linear);
    });
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2.0f);
    // The new tween begins at 2 and heads for 0 over 0.5 s, so half of it leads to 1.
    Frame(0.25);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

TEST_F(TweensTest, ThrowingCallbackIsLoggedAndEndsOnlyThatTween) {
    float other = 0.0f;
    // Throws on its first step. The error must be logged and end this tween, and the tween stepped
    // alongside it must still reach 0.5.
    Tweens::Value(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("boom"); });
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { other = v; }).SetEase(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(TweensTest, ScaleTweenComponentPulsesAndRestoresWhenDisabled) {
    auto* object = world.CreateObject("box");
    auto* pulse = object->AddComponent<engine::ScaleTween>();
    pulse->ease = Ease::Linear;
    // The component was already enabled with its default ease when it was added. Switching it off
    // and on restarts the pulse with the linear one.
    pulse->SetEnabled(false);
    pulse->SetEnabled(true);
    Frame(0.3);
    EXPECT_NEAR(object->GetTransform().LocalScale().y, 1.1f, 1e-5f);
    // The pulse turns around after 0.6 s at 1.2, so 0.3 s and 0.9 s give the same scale, once
    // going up and once coming down.
    Frames(2, 0.3);
    EXPECT_NEAR(object->GetTransform().LocalScale().y, 1.1f, 1e-5f) << "on its way back";
    pulse->SetEnabled(false);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(1.0f));
    // One more frame shows that no tween is left running to change the restored scale.
    Frame(0.3);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(1.0f));
}

// Uses no fixture, so no engine exists. Creating a tween must throw, whereas asking for the count
// still works and gives 0.
TEST(TweensWithoutEngineTest, CreatingATweenThrows) {
    EXPECT_THROW(Tweens::Value(0.0f, 1.0f, 1.0f, nullptr), engine::TweenError);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
