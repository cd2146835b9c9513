/*
 * Checks when coroutines owned by a component run, wait, stop and are destroyed. The routines at
 * the top write lines with the current frame number into a `Journal`; the tests start them on a
 * `Host`, advance the manual clock and compare the lines in order. The host and a render
 * subscription write to the same journal, which shows where in a frame a routine resumes. The
 * fixture has already run one frame, so a routine started first thing in a test begins in frame 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ManualEngine.h"

namespace {

using engine::Routine;
using enginetest::FrameText;
using enginetest::Guard;
using enginetest::Journal;
using Lines = std::vector<std::string>;

/// Owns routines and notes its Update and LateUpdate.
struct Host : engine::Component {
    // May stay null, as in the shutdown test; the host then notes nothing.
    Journal* journal = nullptr;
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void Note(const char* line) {
        if (journal != nullptr)
            journal->Note(line);
    }
};

// The tag is taken by value because the coroutine outlives the call and keeps its own copy; the
// journal is a reference and must outlive the routine's last step. Started in frame 1 with
// `frames` 2, it notes frames 1 and 2, then "done" in frame 3.
Routine EveryFrame(Journal& journal, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        journal.Note(tag + " " + FrameText());
        co_await engine::WaitNextFrame{};
    }
    journal.Note(tag + " done " + FrameText());
}

Routine AfterSeconds(Journal& journal, double seconds) {
    co_await engine::WaitForSeconds{seconds};
    journal.Note("waited " + FrameText());
}

Routine AfterRealSeconds(Journal& journal, double seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    journal.Note("waited " + FrameText());
}

// Without `wait` it ends without suspending, so the parent goes on within the same step.
Routine Child(Journal& journal, bool wait) {
    journal.Note("child begins");
    if (wait)
        co_await engine::WaitNextFrame{};
    journal.Note("child ends " + FrameText());
}

Routine Parent(Journal& journal, bool childWaits) {
    journal.Note("parent begins");
    co_await Child(journal, childWaits);
    journal.Note("parent resumes " + FrameText());
    co_await engine::WaitNextFrame{};
    journal.Note("parent ends " + FrameText());
}

Routine Failing(Journal& journal) {
    journal.Note("before");
    co_await engine::WaitNextFrame{};
    throw std::runtime_error("routine boom");
}

Routine FailingCondition() {
    co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("condition boom"); }};
}

// The child's exception comes out of this `co_await`, so the line after it is not reached.
Routine ParentOfFailing(Journal& journal) {
    co_await Failing(journal);
    journal.Note("parent went on");
}

// `self` is a reference because the handle is assigned only after `StartRoutine` returns, when the
// body has already run to its first wait. A copy would still be the empty handle.
Routine StopsItself(Journal& journal, Host& host, engine::RoutineHandle& self) {
    journal.Note("a");
    co_await engine::WaitNextFrame{};
    host.StopRoutine(self);
    journal.Note("b");  // runs on to the next wait, like any code after a stop request
    co_await engine::WaitNextFrame{};
    journal.Note("never");
}

Routine EndOfFrameThenFixed(Journal& journal) {
    co_await engine::WaitForEndOfFrame{};
    journal.Note("end of frame " + FrameText());
    co_await engine::WaitForFixedUpdate{};
    journal.Note("fixed " + FrameText());
}

// The flags are references, so the conditions see changes the test makes later. They must outlive
// the waits. The operation is passed by value, yet completing the test's own `op` lets the routine
// go on.
Routine Conditions(Journal& journal, const bool& go, const bool& hold, engine::AsyncOperation op) {
    co_await engine::WaitUntil{[&go] { return go; }};
    journal.Note("until " + FrameText());
    co_await engine::WaitWhile{[&hold] { return hold; }};
    journal.Note("while " + FrameText());
    co_await op;
    journal.Note("operation " + FrameText());
}

class RoutineTest : public enginetest::ManualEngineTest {
protected:
    void SetUp() override {
        host = world.CreateObject("host")->AddComponent<Host>();
        host->journal = &journal;
        // Brings the frame count to 1; the host's notes from this frame are then dropped so that
        // tests start with an empty journal.
        Frame();
        journal.Take();
        subscriptions.push_back(engine.onRender.Subscribe([this] { journal.Note("render"); }));
    }
    /// The journal without the per-frame notes of the host.
    Lines Events() {
        // Taking the lines also clears the journal, so some tests call this just to drop the notes
        // made at the start.
        Lines out;
        for (auto& line : journal.Take()) {
            if (line != "update" && line != "late" && line != "render")
                out.push_back(line);
        }
        return out;
    }

    Journal journal;
    Host* host = nullptr;
    // Declared after `journal` and so destroyed before it, as the render callback writes there.
    std::vector<engine::Subscription> subscriptions;
};

// The first step runs inside `StartRoutine`, before any frame. In frame 2 the routine resumes
// between `Update` and `LateUpdate`.
TEST_F(RoutineTest, StartRunsToTheFirstWaitAndResumesAfterUpdate) {
    host->StartRoutine(EveryFrame(journal, "r", 2));
    EXPECT_EQ(journal.Take(), (Lines{"r 1"}));
    EXPECT_EQ(world.RunningRoutineCount(), 1u);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"update", "r 2", "late", "render"}));
    Frame();
    EXPECT_EQ(Events(), (Lines{"r done 3"}));
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

// Routines resume after `Update`, so one started during it could be resumed in the same frame.
// That would give "s done 2" instead of "s done 3".
TEST_F(RoutineTest, RoutineStartedInUpdateWaitsForTheNextFrame) {
    struct Starter : engine::Component {
        Journal* journal = nullptr;
        bool started = false;
        void Update() override {
            if (started)
                return;
            started = true;
            StartRoutine(EveryFrame(*journal, "s", 1));
        }
    };
    world.CreateObject("s")->AddComponent<Starter>()->journal = &journal;
    Frames(3);
    EXPECT_EQ(Events(), (Lines{"s 2", "s done 3"}));
}

TEST_F(RoutineTest, SecondsAreScaledGameTime) {
    host->StartRoutine(AfterSeconds(journal, 0.1));
    Frames(4);
    EXPECT_TRUE(Events().empty());
    Frame();
    EXPECT_EQ(Events(), (Lines{"waited 6"}));  // 0.1 s after frame 1

    // At half speed a frame adds 0.01 s, so 0.1 s takes ten frames: 7 to 16.
    engine.GetTime().timeScale = 0.5f;
    host->StartRoutine(AfterSeconds(journal, 0.1));
    Frames(9);
    EXPECT_TRUE(Events().empty());
    Frame();
    EXPECT_EQ(Events(), (Lines{"waited 16"}));

    engine.GetTime().timeScale = 0.0f;
    host->StartRoutine(AfterSeconds(journal, 0.0));
    Frame();
    EXPECT_EQ(Events(), (Lines{"waited 17"}));  // zero seconds is a frame, even when paused
}

TEST_F(RoutineTest, RealtimeSecondsIgnoreTheTimeScale) {
    // Scaled time stands still here, so only real time can end the wait: five frames of 0.02 s, 2
    // to 6.
    engine.GetTime().timeScale = 0.0f;
    host->StartRoutine(AfterRealSeconds(journal, 0.1));
    Frames(4);
    EXPECT_TRUE(Events().empty());
    Frame();
    EXPECT_EQ(Events(), (Lines{"waited 6"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    host->StartRoutine(Parent(journal, true));
    EXPECT_EQ(Events(), (Lines{"parent begins", "child begins"}));
    Frame();
    EXPECT_EQ(Events(), (Lines{"child ends 2", "parent resumes 2"}));
    Frame();
    EXPECT_EQ(Events(), (Lines{"parent ends 3"}));

    // Still in frame 3: the child does not wait, so everything up to the parent's own wait happens
    // inside `StartRoutine`.
    host->StartRoutine(Parent(journal, false));
    EXPECT_EQ(Events(),
              (Lines{"parent begins", "child begins", "child ends 3", "parent resumes 3"}));
}

TEST_F(RoutineTest, StopByHandle) {
    engine::RoutineHandle a = host->StartRoutine(EveryFrame(journal, "a", 5));
    host->StartRoutine(EveryFrame(journal, "b", 5));
    Events();
    host->StopRoutine(a);
    // Stopping a routine twice, or through an empty handle, does nothing and leaves "b" running.
    host->StopRoutine(a);
    host->StopRoutine(engine::RoutineHandle());
    Frame();
    EXPECT_EQ(Events(), (Lines{"b 2"}));
    host->StopAllRoutines();
    Frame();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopFromInsideItself) {
    engine::RoutineHandle self;
    self = host->StartRoutine(StopsItself(journal, *host, self));
    Frame();
    EXPECT_EQ(Events(), (Lines{"a", "b"}));
    // The stop takes hold at the wait after "b", so "never" must not appear in later frames.
    Frames(2);
    EXPECT_TRUE(Events().empty());
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines) {
    host->StartRoutine(EveryFrame(journal, "r", 5));
    Events();
    host->GetGameObject().SetActive(false);
    // No frame runs between the two calls, so the stop has to happen on deactivation itself, and
    // activating again does not bring the routine back.
    host->GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    host->StartRoutine(EveryFrame(journal, "r", 5));
    Events();
    host->SetEnabled(false);
    Frame();
    // The host's "update" and "late" are gone, but its routine still resumes.
    EXPECT_EQ(journal.Take(), (Lines{"r 2", "render"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAtOnce) {
    host->StartRoutine(EveryFrame(journal, "r", 5));
    auto* other = world.CreateObject("other")->AddComponent<Host>();
    other->journal = &journal;
    other->StartRoutine(EndOfFrameThenFixed(journal));
    Events();
    // One owner goes with its whole object, the other as a component alone. `host` is still called
    // after this, so the test relies on its memory lasting until a frame has run.
    world.Destroy(&host->GetGameObject());
    world.Destroy(other);
    EXPECT_THROW(host->StartRoutine(EveryFrame(journal, "late", 1)), std::logic_error);
    Frames(2);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ErrorStopsTheRoutineAndIsLogged) {
    host->StartRoutine(ParentOfFailing(journal));
    Frames(2);
    EXPECT_EQ(Events(), (Lines{"before"}));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "routine boom"));
    EXPECT_EQ(world.RunningRoutineCount(), 0u);

    // An error thrown by the condition itself is handled like one from a routine's body: it is
    // logged, the routine ends, and the test sees no exception.
    host->StartRoutine(FailingCondition());
    Frame();
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "condition boom"));
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    host->GetGameObject().SetActive(false);
    EXPECT_THROW(host->StartRoutine(EveryFrame(journal, "r", 1)), std::logic_error);
    // An empty journal shows that the refusal came before the first step, which would have noted
    // "r 1".
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_THROW(host->StartRoutine(Routine()), std::invalid_argument);
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    host->StartRoutine(EndOfFrameThenFixed(journal));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"update", "late", "render", "end of frame 2"}));
    Frame();
    // The fixed step comes before `Update`, so a routine waiting for it resumes ahead of the rest
    // of frame 3.
    EXPECT_EQ(journal.Take(), (Lines{"fixed 3", "update", "late", "render"}));
}

TEST_F(RoutineTest, ConditionWaitsAreTestedAfterUpdate) {
    bool go = false, hold = true;
    engine::AsyncOperation op;
    host->StartRoutine(Conditions(journal, go, hold, op));
    Frames(2);
    EXPECT_TRUE(Events().empty());
    go = true;
    Frame();
    EXPECT_EQ(Events(), (Lines{"until 4"}));
    hold = false;
    // The operation is complete before frame 5, but the routine only reaches it in that frame,
    // after `hold` lets it pass. Awaiting a finished operation still takes a frame, hence
    // "operation 6".
    op.Complete();
    Frame();
    EXPECT_EQ(Events(), (Lines{"while 5"}));
    Frame();
    EXPECT_EQ(Events(), (Lines{"operation 6"}));
}

// The guard lives in the coroutine's frame and counts when that frame is destroyed. Guards it was
// moved from hold null and do not count.
Routine Forever([[maybe_unused]] Guard guard) {
    while (true)
        co_await engine::WaitForSeconds{1000.0};
}
Routine ForeverParent([[maybe_unused]] Guard guard, int& counter) {
    co_await Forever(Guard(counter));
}

// Uses its own engine in an inner scope, since the count has to be read after the engine is gone.
// The unstarted routine adds 1 while the other two are suspended; shutdown then destroys the
// parent's guard and the nested child's, making 3.
TEST(RoutineShutdownTest, SuspendedRoutinesAreDestroyedWithTheEngine) {
    int destroyed = 0;
    {
        engine::ScopedLogCapture log;
        engine::Engine engine(enginetest::ManualOptions());
        auto* host = engine.GetWorld().CreateObject("host")->AddComponent<Host>();
        host->StartRoutine(ForeverParent(Guard(destroyed), destroyed));
        engine.Advance(0.02);
        // A routine that was never started is destroyed with its handle.
        { Routine unused = Forever(Guard(destroyed)); }
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
