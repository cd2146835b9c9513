/*
 * Steps coroutine tasks through a manually advanced engine and checks in which frame, in which
 * phase and on which thread each one continues. Small coroutines write a tag and the current frame
 * number into a journal, and the tests take its lines after each step, so a resume one frame early
 * or late shows as different text. Completion sources stand in for work that the test finishes by
 * hand, which makes the order of completion exact. Later tests cover what happens to suspended
 * coroutines when the engine goes, then use the dispatcher, scheduler and thread pool directly.
 * Only the tests that involve the pool or the timer thread wait in real time, in bounded loops.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ManualEngine.h"

namespace {

using engine::CompletionSource;
using engine::Task;
using enginetest::FrameText;
using enginetest::Guard;
using enginetest::Journal;
using Lines = std::vector<std::string>;

/// Counts reports to the unobserved-error handler while alive.
struct UnobservedErrors {
    // The handler captures `this`, so the object must stay in place until its destructor runs.
    // Tests declare it before their tasks: locals go in reverse order, so a task dropped at the
    // end of the test can still report to it.
    UnobservedErrors() {
        engine::SetUnobservedErrorHandler([this](std::exception_ptr error) {
            ++count;
            // An exception_ptr gives no access to its message; rethrowing and catching is how the
            // text is read.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                last = e.what();
            }
        });
    }
    // Clears the handler instead of putting an earlier one back, so two of these must not be
    // nested.
    ~UnobservedErrors() { engine::SetUnobservedErrorHandler(nullptr); }
    int count = 0;
    std::string last;
};

// `tag` is taken by value so that it lives in the coroutine frame; a temporary string of the
// caller would be gone by the first resume. `journal` is only referenced and must outlive the
// task. Started before frame 1 with tag "a" and 3 frames, it notes "a 1", "a 2" and "a 3".
Task<void> NoteFrames(Journal& journal, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
        journal.Note(tag + " " + FrameText());
    }
}

// The second wait is queued from inside a timer continuation, which puts it in the next-frame
// queue earlier in the frame than the drain.
Task<void> TimerThenFrame(Journal& journal, std::string tag, double seconds) {
    co_await engine::Delay(seconds);
    journal.Note(tag + " timer " + FrameText());
    co_await engine::NextFrame{};
    journal.Note(tag + " " + FrameText());
}

Task<void> NoteAfterDelay(Journal& journal, double seconds) {
    co_await engine::Delay(seconds);
    journal.Note("resumed " + FrameText());
}

Task<void> NoteAfterEndOfFrame(Journal& journal, int times) {
    for (int i = 0; i < times; ++i) {
        co_await engine::EndOfFrame{};
        journal.Note("end " + FrameText());
    }
}

Task<int> FailAfterAFrame(std::string message) {
    co_await engine::NextFrame{};
    throw std::runtime_error(message);
    co_return 0;
}

// Holds `inner` by value, so the awaited task stays referenced while this one is suspended. An
// error in it is rethrown at the co_await and, not being caught here, becomes the failure of this
// task.
Task<int> AddOne(Task<int> inner) {
    co_return co_await inner + 1;
}

// Ends normally after a std::runtime_error; another exception type would pass through and fail the
// returned task. `caught` must outlive the coroutine.
Task<void> Catch(Task<int> inner, std::string& caught) {
    try {
        co_await inner;
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

Task<void> FailAtOnce() {
    throw std::runtime_error("at once");
    // Never reached, but its presence makes the function a coroutine. Without it the throw would
    // leave the call as an ordinary exception instead of being stored in the task.
    co_return;
}

template <typename T>
Task<void> Store(Task<T> task, T& out) {
    out = co_await task;
}

/// Pumps frames until `task` completes; the pool runs in real time, frames on the manual clock.
template <typename T>
void PumpUntilDone(engine::Engine& engine, const Task<T>& task) {
    // The limit turns a job that never finishes into a failed check instead of a hang. With at
    // least 1 ms of sleep a round, the pool gets at least five seconds.
    for (int i = 0; i < 5000 && !task.IsDone(); ++i) {
        engine.Advance(0.02);
        if (!task.IsDone())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion leaves only this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(task.IsDone());
}

class TaskTest : public enginetest::ManualEngineTest {
protected:
    /// Notes the frame phases that bracket the posted work and the next-frame queue.
    void WatchPhases() {
        subscriptions.push_back(engine.beforeFrame.Subscribe([this] { journal.Note("before"); }));
        subscriptions.push_back(engine.onRender.Subscribe([this] { journal.Note("render"); }));
    }

    Journal journal;
    // Kept in the fixture because the subscriptions must last beyond WatchPhases. Their callbacks
    // write to `journal`, which is declared first and so is destroyed after them.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(TaskTest, TaskRunsEagerlyUpToItsFirstWait) {
    Task<void> task = NoteFrames(journal, "t", 1);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(task.IsDone());
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"t 1"}));
    EXPECT_TRUE(task.IsDone());
    // Result rethrows a stored error, so this call also shows that the coroutine ended without
    // one.
    task.Result();

    // Awaiting a task that is already complete does not suspend: Store runs to its end inside the
    // call, and no frame is needed.
    Task<int> done = engine::FromResult(3);
    int value = 0;
    Task<void> stored = Store(done, value);
    EXPECT_TRUE(stored.IsDone());
    EXPECT_EQ(value, 3);
}

// Each coroutine queues its next wait while the queue is being drained. A drain that also took the
// new entries would run "a" to its end in frame 1 and note "a 1" three times.
TEST_F(TaskTest, NextFrameWaitQueuedDuringTheDrainWaitsAnotherFrame) {
    Task<void> a = NoteFrames(journal, "a", 3);
    Task<void> b = NoteFrames(journal, "b", 2);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a 1", "b 1"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a 2", "b 2"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a 3"}));
    // "a" has used its three waits and "b" its two, so no entry may be left behind.
    EXPECT_EQ(engine.GetScheduler().PendingNextFrame(), 0u);
}

TEST_F(TaskTest, NextFrameWaitQueuedEarlyInAFrameStillWaitsForTheNext) {
    // "a" queues from a timer continuation at the start of frame 1, ahead of the drain.
    Task<void> a = TimerThenFrame(journal, "a", 0.02);
    // Its wait is queued before frame 1, so the drain of frame 1 runs it but must leave the entry
    // "a" has just added. "b" then queues again behind "a", which gives the order "a 2", "b 2" in
    // the next frame.
    Task<void> b = NoteFrames(journal, "b", 2);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a timer 1", "b 1"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a 2", "b 2"}));
}

// Sets the frame number by hand to show the rule behind the two tests above: an entry is due only
// once the current frame is later than the one it was queued in.
TEST(SchedulerTest, NextFrameDrainStopsAtTheFirstEntryOfTheCurrentFrame) {
    engine::Scheduler scheduler(1);
    Journal journal;
    // Captures nothing and takes everything as parameters. Parameters are kept in the coroutine
    // frame, while captures would live in the lambda object and be reached through it after each
    // resume.
    auto wait = [](Journal& j, std::string tag) -> Task<void> {
        co_await engine::NextFrame{};
        j.Note(tag);
    };
    // Both waits are queued in frame 5, so a drain in frame 5 runs neither.
    scheduler.SetFrame(5, 0.0);
    Task<void> a = wait(journal, "a");
    Task<void> b = wait(journal, "b");
    scheduler.RunNextFrameQueue();
    EXPECT_TRUE(journal.lines.empty());
    scheduler.SetFrame(6, 0.0);
    // The queue now holds "a" and "b" from frame 5 and "c" from frame 6. Draining in frame 6 runs
    // the first two and stops at "c", which stays as the one pending entry until frame 7.
    Task<void> c = wait(journal, "c");
    scheduler.RunNextFrameQueue();
    EXPECT_EQ(journal.Take(), (Lines{"a", "b"}));
    EXPECT_EQ(scheduler.PendingNextFrame(), 1u);
    scheduler.SetFrame(7, 0.0);
    scheduler.RunNextFrameQueue();
    EXPECT_EQ(journal.Take(), (Lines{"c"}));
}

TEST_F(TaskTest, TaskStartedInUpdateResumesInTheNextFrame) {
    struct Starter : engine::Component {
        Journal* journal = nullptr;
        Task<void> task;
        void Update() override {
            // A default-constructed task is not valid, so this starts the coroutine in the first
            // Update only; later updates leave the running task in place.
            if (!task.IsValid())
                task = NoteFrames(*journal, "t", 1);
        }
    };
    world.CreateObject("s")->AddComponent<Starter>()->journal = &journal;
    // Update starts the task during frame 1, so its wait belongs to that frame and the first note
    // is "t 2", not "t 1".
    Frame();
    EXPECT_TRUE(journal.lines.empty());
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"t 2"}));
}

TEST_F(TaskTest, SecondsWaitRunsOnTheManualClock) {
    Task<void> task = NoteAfterDelay(journal, 0.05);
    // Two default steps must stay short of 50 ms and the third must reach it. Only engine time
    // counts, however long the test itself takes.
    Frames(2);
    EXPECT_TRUE(journal.lines.empty());
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"resumed 3"}));
}

TEST_F(TaskTest, SecondsWaitIsTruncatedToMilliseconds) {
    Task<void> task = NoteAfterDelay(journal, 0.0219);  // a 21 ms timer
    // 21.9 ms is cut to 21, so a frame of exactly 21 ms is enough. Rounding to 22 would leave the
    // journal empty here.
    Frame(0.021);
    EXPECT_EQ(journal.Take(), (Lines{"resumed 1"}));
}

TEST_F(TaskTest, SecondsWaitTimerIsPostedAtTheStartOfTheFrame) {
    WatchPhases();
    // The choice between timer and next-frame wait is made on the seconds, before they are cut to
    // milliseconds. 0.0009 is above zero, so it resumes ahead of "before", where a next-frame wait
    // would come after it.
    Task<void> timer = NoteAfterDelay(journal, 0.0009);  // 0 ms: still a timer
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"resumed 1", "before", "render"}));
}

// Counterpart of the test above: with nothing to wait for, the coroutine still suspends once and
// resumes between "before" and "render".
TEST_F(TaskTest, ZeroOrNegativeSecondsOnTheMainThreadIsANextFrameWait) {
    WatchPhases();
    for (double seconds : {0.0, -1.0}) {
        Task<void> task = NoteAfterDelay(journal, seconds);
        EXPECT_FALSE(task.IsDone());
        Frame();
        // Built after the frame has run, so that FrameText gives the number the coroutine saw: 1
        // in the first pass and 2 in the second.
        Lines expected{"before", "resumed " + FrameText(), "render"};
        EXPECT_EQ(journal.Take(), expected);
    }
}

TEST_F(TaskTest, TimerContinuationRunsOnTheMainThread) {
    std::thread::id resumedOn;
    auto wait = [](std::thread::id& out) -> Task<void> {
        co_await engine::Delay(0.01);
        out = std::this_thread::get_id();
    };
    Task<void> task = wait(resumedOn);
    Frame();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// With no scheduler there is no main thread to return to. A zero delay finishes inside the call,
// and a positive one continues on the timer thread, which is why the flags are atomic.
TEST(DelayWithoutSchedulerTest, CompletesAtOnceOrOnTheTimerThread) {
    ASSERT_EQ(engine::Scheduler::Current(), nullptr);
    auto wait = [](double seconds, std::atomic<bool>& done) -> Task<void> {
        co_await engine::Delay(seconds);
        done = true;
    };
    std::atomic<bool> immediate{false};
    Task<void> now = wait(0.0, immediate);
    EXPECT_TRUE(immediate);

    // The task handle is dropped at the end of its block while the wait is still running. The
    // coroutine must go on without it and set the flag, which therefore has to outlive the wait.
    std::atomic<bool> later{false};
    { Task<void> timed = wait(0.001, later); }
    for (int i = 0; i < 5000 && !later; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(later);
}

TEST_F(TaskTest, EndOfFrameResumesAfterRenderingOfTheSameFrame) {
    WatchPhases();
    // The second wait is queued while the end-of-frame waits of frame 1 are being resumed. It must
    // hold until frame 2, or "end 1" would appear twice.
    Task<void> task = NoteAfterEndOfFrame(journal, 2);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"before", "render", "end 1"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"before", "render", "end 2"}));
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, WaitUntilDoneChecksOncePerFrame) {
    engine::AsyncOperation op;
    Task<void> wait = engine::WaitUntilDone(op);
    Frames(3);
    EXPECT_FALSE(wait.IsDone());
    op.SetProgress(0.5f);
    // Completing the operation raises its progress from 0.5 to 1 but does not resume the waiter,
    // which looks at it only once a frame. An operation that is already done needs no frame at
    // all.
    op.Complete();
    EXPECT_FLOAT_EQ(op.Progress(), 1.0f);
    EXPECT_FALSE(wait.IsDone());
    Frame();
    EXPECT_TRUE(wait.IsDone());

    Task<void> already = engine::WaitUntilDone(op);
    EXPECT_TRUE(already.IsDone());
}

TEST_F(TaskTest, ErrorsPropagateThroughNestedAwaits) {
    UnobservedErrors unobserved;
    std::string caught;
    // The error is thrown in frame 1, rethrown at the await in AddOne and again in Catch. Each
    // await counts as observing it, so the handler hears nothing.
    Task<void> outer = Catch(AddOne(FailAfterAFrame("deep")), caught);
    EXPECT_TRUE(caught.empty());
    Frame();
    EXPECT_EQ(caught, "deep");
    EXPECT_TRUE(outer.IsDone());
    EXPECT_FALSE(outer.IsFailed());

    Task<int> failed = AddOne(FailAfterAFrame("read"));
    Frame();
    EXPECT_TRUE(failed.IsFailed());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // Drops the last reference to a failed task. Result has already handed the error out, so no
    // report may follow.
    failed = Task<int>();
    EXPECT_EQ(unobserved.count, 0);
}

TEST_F(TaskTest, UnobservedFailureReachesTheHandlerOnce) {
    // Declared first so that it catches the reports of every task dropped below.
    UnobservedErrors unobserved;
    { Task<int> dropped = FailAfterAFrame("later"); }
    EXPECT_EQ(unobserved.count, 0);
    // The handle went while the coroutine was still suspended. It runs on, fails in the first of
    // these frames and is reported then; the other two show that the report is not repeated.
    Frames(3);
    EXPECT_EQ(unobserved.count, 1);
    EXPECT_EQ(unobserved.last, "later");

    { Task<void> dropped = FailAtOnce(); }
    // This task had already failed inside the call, so the report comes as the block closes,
    // without a frame.
    EXPECT_EQ(unobserved.count, 2);
    EXPECT_EQ(unobserved.last, "at once");

    // A failure kept in a task is reported when the last reference goes.
    Task<int> kept = FailAfterAFrame("kept");
    Frame();
    EXPECT_EQ(unobserved.count, 2);
    kept = Task<int>();
    EXPECT_EQ(unobserved.count, 3);
}

// Relies on no handler being set, which is why each test that installs one also removes it.
TEST_F(TaskTest, UnobservedFailureIsLoggedWithoutAHandler) {
    { Task<void> dropped = FailAtOnce(); }
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "at once"));
}

int PoolValue(std::thread::id& ranOn) {
    ranOn = std::this_thread::get_id();
    return 42;
}

Task<void> AwaitPool(std::thread::id& poolThread, std::thread::id& resumedOn, int& value) {
    // The job writes `poolThread` through a reference on the worker thread. The test reads it only
    // after the task is done, so the two do not overlap.
    value = co_await engine::RunOnPool([&poolThread] { return PoolValue(poolThread); });
    resumedOn = std::this_thread::get_id();
}

Task<void> AwaitFailingPool(std::thread::id& resumedOn, std::string& caught) {
    try {
        // The body has no return statement, so the result type is spelled out to make this a job
        // that yields an int.
        co_await engine::RunOnPool([]() -> int { throw std::runtime_error("pool failed"); });
    } catch (const std::runtime_error& e) {
        resumedOn = std::this_thread::get_id();
        caught = e.what();
    }
}

TEST_F(TaskTest, PoolResultComesBackOnTheMainThread) {
    std::thread::id poolThread, resumedOn;
    int value = 0;
    Task<void> task = AwaitPool(poolThread, resumedOn, value);
    PumpUntilDone(engine, task);
    EXPECT_EQ(value, 42);
    EXPECT_NE(poolThread, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, PoolErrorComesBackOnTheMainThread) {
    std::thread::id resumedOn;
    std::string caught;
    Task<void> task = AwaitFailingPool(resumedOn, caught);
    PumpUntilDone(engine, task);
    EXPECT_EQ(caught, "pool failed");
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, UnobservedPoolFailureIsReportedOnTheMainThread) {
    std::thread::id reportedOn;
    // The handler refers to a local of this test and has to be removed before the test returns.
    engine::SetUnobservedErrorHandler(
        [&](std::exception_ptr) { reportedOn = std::this_thread::get_id(); });
    std::atomic<bool> ran{false};
    {
        Task<void> dropped = engine::RunOnPool([&ran] {
            ran = true;
            throw std::runtime_error("nobody waits");
        });
    }
    // A default id stands for no thread, so the loop runs until the handler has stored one. Frames
    // must keep running meanwhile, since the report is delivered on the main thread.
    for (int i = 0; i < 5000 && reportedOn == std::thread::id(); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::SetUnobservedErrorHandler(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(reportedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsListOrder) {
    std::vector<CompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks;
    for (auto& s : sources)
        tasks.push_back(s.GetTask());
    Task<std::vector<int>> all = engine::WhenAll(tasks);
    // Completion order is 2, 0, 1. Two results are not enough, and the third gives 10, 20, 30 by
    // position in the list, not by time of arrival.
    sources[2].TrySetResult(30);
    sources[0].TrySetResult(10);
    EXPECT_FALSE(all.IsDone());
    sources[1].TrySetResult(20);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));

    EXPECT_TRUE(engine::WhenAll(std::vector<Task<void>>{}).IsDone());
}

TEST_F(TaskTest, WhenAllRethrowsTheFirstErrorInListOrderAfterAllComplete) {
    std::vector<CompletionSource<>> sources(3);
    std::vector<Task<void>> tasks;
    for (auto& s : sources)
        tasks.push_back(s.GetTask());
    Task<void> all = engine::WhenAll(tasks);
    // "c" arrives first and "b" second, yet neither ends the wait. Once source 0 succeeds, the
    // list is searched from the front and "b" at index 1 is the first error found.
    sources[2].TrySetException(std::make_exception_ptr(std::runtime_error("c")));
    sources[1].TrySetException(std::make_exception_ptr(std::runtime_error("b")));
    EXPECT_FALSE(all.IsDone());
    sources[0].TrySetResult();
    ASSERT_TRUE(all.IsFailed());
    try {
        all.Result();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "b");
    }
}

TEST_F(TaskTest, WhenAnyCompletesWithTheFirstIndex) {
    UnobservedErrors unobserved;
    std::vector<CompletionSource<>> sources(3);
    std::vector<Task<void>> tasks;
    for (auto& s : sources)
        tasks.push_back(s.GetTask());
    Task<size_t> any = engine::WhenAny(tasks);
    EXPECT_FALSE(any.IsDone());
    sources[1].TrySetResult();
    ASSERT_TRUE(any.IsDone());
    EXPECT_EQ(any.Result(), 1u);
    // A later completion, even at a lower index, must not replace the stored winner.
    sources[0].TrySetResult();
    EXPECT_EQ(any.Result(), 1u);

    CompletionSource<> failing;
    // Index 0 belongs to a source that is never completed. The failure at index 1 counts as a
    // completion, so Result gives 1 and does not throw the error "x".
    Task<size_t> first = engine::WhenAny({CompletionSource<>().GetTask(), failing.GetTask()});
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(first.Result(), 1u);

    // An empty list could never have a winner, so the task fails at once instead of staying
    // pending.
    Task<size_t> empty = engine::WhenAny({});
    EXPECT_TRUE(empty.IsFailed());
    EXPECT_THROW(empty.Result(), std::invalid_argument);
}

TEST_F(TaskTest, CompletionSourceCompletesOnce) {
    CompletionSource<int> source;
    int value = 0;
    Task<void> waiter = Store(source.GetTask(), value);
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_TRUE(waiter.IsDone());  // resumed inside the call
    EXPECT_EQ(value, 5);
    // The first outcome wins: later attempts of either kind return false and leave the value at 5.
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(source.GetTask().Result(), 5);

    CompletionSource<> failed;
    EXPECT_TRUE(failed.TrySetException(std::make_exception_ptr(std::runtime_error("first"))));
    EXPECT_FALSE(failed.TrySetResult());
    EXPECT_THROW(failed.GetTask().Result(), std::runtime_error);

    // Asking an unfinished task for its result throws instead of blocking.
    EXPECT_THROW(CompletionSource<int>().GetTask().Result(), std::logic_error);
    // An empty task has nothing to wait for, and the error comes as soon as the awaiter is
    // requested.
    EXPECT_THROW((void)Task<int>().operator co_await(), std::logic_error);
}

TEST_F(TaskTest, SeveralAwaitersOfOneTaskAllResume) {
    CompletionSource<std::string> source;
    std::string first, second;
    // Each GetTask call returns a handle to the same result, so both waiters and the callback are
    // served by one TrySetResult.
    Task<void> a = Store(source.GetTask(), first);
    Task<void> b = Store(source.GetTask(), second);
    std::vector<std::string> callbacks;
    source.GetTask().OnCompleted([&] { callbacks.push_back("callback"); });
    source.TrySetResult("shared");
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(b.IsDone());
    EXPECT_EQ(first, "shared");
    EXPECT_EQ(second, "shared");
    EXPECT_EQ(callbacks.size(), 1u);
}

struct SourceOwner {
    CompletionSource<int> source;
};

// Takes the owner by reference so that it can destroy the source from inside the continuation,
// while the TrySetResult call that resumed it is still running.
Task<void> AwaitThenDropOwner(std::unique_ptr<SourceOwner>& owner, int& value) {
    value = co_await owner->source.GetTask();
    owner.reset();
}

TEST_F(TaskTest, ContinuationMayDestroyTheSourceThatResumedIt) {
    auto owner = std::make_unique<SourceOwner>();
    int value = 0;
    Task<void> task = AwaitThenDropOwner(owner, value);
    int later = 0;
    // A second waiter on the same source. TrySetResult has to serve both even though one destroys
    // the source midway, so it cannot depend on the source object after it starts resuming.
    Task<void> second = Store(owner->source.GetTask(), later);
    EXPECT_TRUE(owner->source.TrySetResult(9));
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(later, 9);
}

TEST_F(TaskTest, FailingCompletionCallbackDoesNotStopTheOthers) {
    CompletionSource<> source;
    int ran = 0;
    // The error ends in the log. It reaches neither the caller of TrySetResult nor the callback
    // registered next.
    source.GetTask().OnCompleted([] { throw std::runtime_error("callback failed"); });
    source.GetTask().OnCompleted([&] { ++ran; });
    source.TrySetResult();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "callback failed"));
}

// ---- shutdown ----

Task<void> HoldNextFrame([[maybe_unused]] Guard guard) {
    // Like the coroutines below, this keeps a Guard as a parameter, so the guard lives in the
    // coroutine frame and its count shows when that frame is destroyed. The loop ensures that it
    // is always suspended at shutdown.
    while (true)
        co_await engine::NextFrame{};
}
Task<void> HoldDelay([[maybe_unused]] Guard guard) {
    // Far longer than the single 0.02 s frame of the test, so the timer is still pending when the
    // engine goes.
    co_await engine::Delay(100.0);
}
Task<void> HoldEndOfFrame([[maybe_unused]] Guard guard) {
    co_await engine::EndOfFrame{};
}
Task<void> HoldSource([[maybe_unused]] Guard guard, Task<void> never) {
    co_await never;
}
Task<int> Inner([[maybe_unused]] Guard guard) {
    // Two waits, so that after one frame the coroutine is suspended at the second.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    co_return 1;
}
Task<void> HoldInner([[maybe_unused]] Guard guard, int& counter) {
    // Gives the inner coroutine a guard of its own, so that an outer frame destroyed without its
    // inner one would show in the total.
    co_await Inner(Guard(counter));
}
Task<void> HoldAll([[maybe_unused]] Guard guard, Task<void> never) {
    // One task is already complete and the other stays pending, so WhenAll is caught halfway.
    std::vector<Task<void>> both{std::move(never), engine::CompletedTask()};
    co_await engine::WhenAll(std::move(both));
}

TEST(EngineShutdownTest, SuspendedCoroutinesAreDestroyedWithTheEngine) {
    int destroyed = 0;
    // The source and the task handles live outside the engine's block, so coroutine frames must be
    // destroyed with the engine even though handles to them remain.
    CompletionSource<> outlives;
    std::vector<Task<void>> tasks;
    {
        engine::ScopedLogCapture log;
        engine::Engine engine(enginetest::ManualOptions());
        tasks.push_back(HoldNextFrame(Guard(destroyed)));
        tasks.push_back(HoldDelay(Guard(destroyed)));
        tasks.push_back(HoldEndOfFrame(Guard(destroyed)));
        tasks.push_back(HoldSource(Guard(destroyed), outlives.GetTask()));
        tasks.push_back(HoldInner(Guard(destroyed), destroyed));
        tasks.push_back(HoldAll(Guard(destroyed), outlives.GetTask()));
        tasks.push_back(engine::RunOnPool([] {}));
        engine.Advance(0.02);
        // Started after the frame, so it is destroyed without ever having been resumed.
        tasks.push_back(HoldNextFrame(Guard(destroyed)));
        EXPECT_EQ(destroyed, 1);  // HoldEndOfFrame completed in the frame
        EXPECT_GT(engine::detail::LiveFrameCount(), 0u);
    }
    // Six guards from the first group, one in Inner and one from the late HoldNextFrame make
    // eight. The pool job has no guard.
    EXPECT_EQ(destroyed, 8);
    EXPECT_EQ(engine::detail::LiveFrameCount(), 0u);
    // A coroutine destroyed while suspended does not turn its task into a failed one.
    for (const auto& task : tasks)
        EXPECT_FALSE(task.IsFailed());
    // Completing a source after its waiter was destroyed resumes nothing.
    EXPECT_TRUE(outlives.TrySetResult());

    engine::ScopedLogCapture log;
    // A new engine must start clean after the shutdown and run a fresh task in its first frame.
    engine::Engine again(enginetest::ManualOptions());
    Journal journal;
    Task<void> task = NoteFrames(journal, "t", 1);
    again.Advance(0.02);
    EXPECT_TRUE(task.IsDone());
}

// ---- dispatcher and pool ----

TEST(DispatcherTest, RunsWorkPostedFromOtherThreadsInOrder) {
    engine::Dispatcher dispatcher;
    constexpr int kThreads = 4, kItems = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value because the loop changes it while the threads run. The lists
        // need no lock: the posted work touches them only during Drain, on this thread.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kItems; ++i)
                dispatcher.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    for (auto& thread : threads)
        thread.join();
    // All threads have been joined, so the count is exact: 4 times 200 is 800. Order is promised
    // only among items from one thread, hence the check of each list on its own.
    EXPECT_EQ(dispatcher.Pending(), size_t{kThreads * kItems});
    EXPECT_EQ(dispatcher.Drain(), size_t{kThreads * kItems});
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), size_t{kItems});
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

TEST(DispatcherTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    engine::Dispatcher dispatcher;
    int runs = 0;
    dispatcher.Post([&] {
        ++runs;
        // Posted from inside a drain. Running it in the same pass would let work that reposts
        // itself keep Drain from returning.
        dispatcher.Post([&] { ++runs; });
    });
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(DispatcherTest, FailingWorkIsLoggedAndTheRestStillRuns) {
    engine::ScopedLogCapture log;
    engine::Dispatcher dispatcher;
    int runs = 0;
    dispatcher.Post([] { throw std::runtime_error("posted work failed"); });
    dispatcher.Post([&] { ++runs; });
    dispatcher.Drain();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "posted work failed"));
    EXPECT_EQ(dispatcher.Pending(), 0u);
}

// The destructor of the pool runs at the end of the block, most likely with jobs still queued, and
// must run them all before it joins. `done` is declared outside so that it outlives the workers.
TEST(ThreadPoolTest, FinishesQueuedJobsBeforeJoining) {
    std::atomic<int> done{0};
    {
        engine::ThreadPool pool(2);
        EXPECT_EQ(pool.ThreadCount(), 2u);
        for (int i = 0; i < 100; ++i)
            pool.Submit([&done] { ++done; });
    }
    EXPECT_EQ(done, 100);
    EXPECT_GE(engine::ThreadPool().ThreadCount(), 1u);
}

TEST(SchedulerTest, OnlyOneSchedulerAtATime) {
    engine::Scheduler first(1);
    EXPECT_EQ(engine::Scheduler::Current(), &first);
    // The failed construction must also leave the first scheduler registered as the current one.
    EXPECT_THROW(engine::Scheduler second(1), std::logic_error);
    EXPECT_EQ(engine::Scheduler::Current(), &first);
}

}  // namespace

namespace {

Task<void> AwaitSlowPool(Journal& journal, std::string tag, int sleepMs) {
    // `sleepMs` is copied into the job, which runs on another thread and so does not depend on
    // this coroutine's frame.
    Task<void> sleeping = engine::RunOnPool(
        [sleepMs] { std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs)); });
    co_await sleeping;
    journal.Note(tag + "@" + FrameText());
}

TEST(PoolLockstepTest, ResultsComeBackTheNextFrameInStartingOrder) {
    engine::EngineOptions options = enginetest::ManualOptions();
    options.poolThreads = 3;
    engine::Engine engine(std::move(options));
    // In this mode results do not arrive as soon as the workers are done; the frame after the
    // start hands them over.
    engine.GetScheduler().SetLockstep(true);
    Journal journal;
    std::vector<Task<void>> tasks;
    // The first job to start is the last to finish; the threads race, the results do not.
    engine.Advance(0.02);
    for (auto [tag, sleepMs] : {std::pair{"slow", 40}, {"quick", 0}, {"middle", 10}})
        tasks.push_back(AwaitSlowPool(journal, tag, sleepMs));
    // The jobs were started after frame 1, so frame 2 has to deliver all three, even the 40 ms
    // one, and in the order they were started, not finished.
    engine.Advance(0.02);
    EXPECT_EQ(journal.Take(), (Lines{"slow@2", "quick@2", "middle@2"}));
    tasks.push_back(AwaitSlowPool(journal, "later", 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Done long before, yet handed back only in the frame after the one that started it.
    EXPECT_EQ(journal.Take(), Lines{});
    engine.Advance(0.02);
    EXPECT_EQ(journal.Take(), Lines{"later@3"});
}

}  // namespace
