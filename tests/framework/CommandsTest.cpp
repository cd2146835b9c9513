/*
 * Tests sequences of commands that are bound to a signal and run when it is fired. The fixture
 * binds a signal bus and a journal in a container; commands get the journal through Inject and
 * append lines to it, so the journal shows which steps ran and in what order. Sequences are
 * declared first, then the container is built, then signals are fired. Steps that finish at once
 * run inside Fire, while those that wait need Frame() to advance the manually clocked engine.
 * Errors are observed through captured logs and the unobserved error handler.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "framework/corvane/commands/BindSignalToCommand.h"
#include "framework/corvane/commands/LockableCommand.h"
#include "framework/corvane/commands/SignalWrapper.h"
#include "framework/corvane/core/WaitFrameCommand.h"

namespace {

using corvane::commands::BindSignalToCommand;
using corvane::commands::Command;
using corvane::commands::LockableCommand;

struct CommandJournal {
    std::vector<std::string> lines;
};

struct Go {
    int id = 0;
};
struct Next {};

// A step that records "<name> <signal id>" and finishes at once.
template <int N>
struct Step : Command {
    CommandJournal* journal = nullptr;
    int signalId = 0;
    // Copies the id instead of keeping the reference, so Execute does not depend on how long the
    // signal object lives.
    void Inject(CommandJournal& j, const Go& signal) {
        journal = &j;
        signalId = signal.id;
    }
    engine::Task<void> Execute() override {
        journal->lines.push_back("step" + std::to_string(N) + " " + std::to_string(signalId));
        return engine::CompletedTask();
    }
};

struct Mark : Command {
    CommandJournal* journal = nullptr;
    void Inject(CommandJournal& j) { journal = &j; }
    engine::Task<void> Execute() override {
        journal->lines.push_back("mark");
        return engine::CompletedTask();
    }
};

struct WaitOneFrame : Command {
    CommandJournal* journal = nullptr;
    void Inject(CommandJournal& j) { journal = &j; }
    engine::Task<void> Execute() override {
        journal->lines.push_back("wait");
        // Suspends the run here, so a following step can start only once the engine advances a
        // frame.
        co_await engine::NextFrame{};
    }
};

struct CancelSelf : Command {
    engine::Task<void> Execute() override {
        // The task still ends as completed, so the sequence has to learn of the cancellation from
        // the command and not from a failure.
        Cancel();
        return engine::CompletedTask();
    }
};

struct Fails : Command {
    engine::Task<void> Execute() override {
        // Waiting first makes the throw happen during a later frame, after Fire has already
        // returned to its caller.
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    }
};

// The unlock comes before the lock, and a lock taken after it must not hold the sequence.
struct UnlockThenLock : LockableCommand {
    void ExecuteSync() override {
        Unlock();
        Lock();
    }
};

struct HeldLock : LockableCommand {
    // A raw pointer to the instance that ran last, so a test can unlock a command created by the
    // container. It is usable only while that command is alive.
    static inline HeldLock* last = nullptr;
    void ExecuteSync() override {
        last = this;
        Lock();
    }
};

class CommandsTest : public ::testing::Test {
protected:
    CommandsTest() : engine_(Options()) {
        container_.Bind<engine::SignalBus>().AsSingle();
        // Binds the fixture's own journal, so what the commands write can be read directly from
        // journal_.
        container_.Bind<CommandJournal>().FromInstance(journal_);
        bus_ = container_.Resolve<engine::SignalBus>();
        bus_->DeclareSignal<Go>();
        bus_->DeclareSignal<Next>();
        // The handler captures this and is installed globally, so the destructor has to remove it
        // before the fixture's members go away.
        engine::SetUnobservedErrorHandler(
            [this](std::exception_ptr e) { unobserved_.push_back(engine::DescribeError(e)); });
    }
    ~CommandsTest() override { engine::SetUnobservedErrorHandler(nullptr); }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        return options;
    }
    void Frame() { engine_.Advance(0.016); }

    // Declared first, so the capture is in place before the engine is constructed and is destroyed
    // after it.
    engine::ScopedLogCapture log_;
    engine::Engine engine_;
    engine::Container container_;
    std::shared_ptr<engine::SignalBus> bus_;
    CommandJournal journal_;
    std::vector<std::string> unobserved_;
};

TEST_F(CommandsTest, SynchronousSequenceRunsCompletelyInsideFire) {
    BindSignalToCommand<Go>(container_).To<Step<1>>().To<Step<2>>().To<Step<3>>();
    container_.Build();
    bus_->Fire(Go{5});
    // No Frame() was called, so the three steps ran inside Fire, each with the id 5.
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"step1 5", "step2 5", "step3 5"}));
}

TEST_F(CommandsTest, StepAfterAFrameWaitStartsNextFrameAndRunsAreIndependent) {
    BindSignalToCommand<Go>(container_).To<WaitOneFrame>().To<Step<2>>();
    container_.Build();
    bus_->Fire(Go{1});
    bus_->Fire(Go{2});
    // Each Fire starts its own run, and both are now suspended in their first step.
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"wait", "wait"}));
    Frame();
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"wait", "wait", "step2 1", "step2 2"}))
        << "both runs continue in the next frame, in firing order, each with its own signal";
}

TEST_F(CommandsTest, TwoStatementsMakeTwoSequencesOneStatementOneWrapper) {
    BindSignalToCommand<Go>(container_).To<Step<1>>().To<Step<2>>();
    BindSignalToCommand<Go>(container_).To<Step<3>>();
    BindSignalToCommand<Go>(container_);
    container_.Build();
    // Three statements give two wrappers, because the last one has no To and so adds no sequence.
    EXPECT_EQ(container_.ResolveAll<corvane::commands::SignalCommandWrapper>().size(), 2u);
    bus_->Fire(Go{0});
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"step1 0", "step2 0", "step3 0"}));
}

TEST_F(CommandsTest, CancelSkipsTheRestAndNamesEverySkippedStep) {
    BindSignalToCommand<Go>(container_)
        .To<Step<1>>()
        .To<CancelSelf>()
        .To<Step<3>>()
        .To<Step<4>>()
        .To<Step<5>>();
    container_.Build();
    bus_->Fire(Go{0});
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"step1 0"}));
    std::string cancelName = engine::TypeName<CancelSelf>();
    // Step 1 has run and the second command cancels, so the warning names steps 3, 4 and 5, one
    // type name per line.
    std::string expected = "Command: " + cancelName + " was canceled. Commands:\n" +
                           engine::TypeName<Step<3>>() + "\n" + engine::TypeName<Step<4>>() + "\n" +
                           engine::TypeName<Step<5>>() + "\nwere skipped";
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Warning, expected));
}

TEST_F(CommandsTest, FailingStepStopsTheRunLogsAndReachesTheUnobservedHandler) {
    // Two sequences on one signal, both suspended in their first step after Fire. The same Frame()
    // makes one throw and lets the other go on, and step 2 is never reached.
    BindSignalToCommand<Go>(container_).To<Fails>().To<Step<2>>();
    BindSignalToCommand<Go>(container_).To<WaitOneFrame>().To<Step<3>>();
    container_.Build();
    bus_->Fire(Go{0});
    Frame();
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"wait", "step3 0"}))
        << "the other sequence goes on";
    EXPECT_TRUE(log_.Sink().Contains(
        engine::LogLevel::Error, "Error occurred while processing command for signal: " +
                                     engine::TypeName<Go>() + ". See next log for more details"));
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(unobserved_, (std::vector<std::string>{"boom"}));
}

TEST_F(CommandsTest, CommandThatCannotBeCreatedFailsTheRun) {
    struct NeedsMissing : Command {
        // Nothing binds Next in the container, so this argument cannot be supplied and creating
        // the command fails before Execute.
        void Inject(std::shared_ptr<Next>) {}
        engine::Task<void> Execute() override { return engine::CompletedTask(); }
    };
    BindSignalToCommand<Go>(container_).To<NeedsMissing>().To<Step<2>>();
    container_.Build();
    EXPECT_NO_THROW(bus_->Fire(Go{0})) << "the error never reaches the code that fired";
    EXPECT_TRUE(journal_.lines.empty());
    ASSERT_EQ(unobserved_.size(), 1u);
    EXPECT_NE(unobserved_[0].find("Next"), std::string::npos);
}

TEST_F(CommandsTest, LockableCommandHoldsUntilUnlockAndEarlyUnlockDoesNotHold) {
    BindSignalToCommand<Go>(container_).To<UnlockThenLock>().To<Step<1>>();
    BindSignalToCommand<Next>(container_).To<HeldLock>().To<Mark>();
    container_.Build();
    bus_->Fire(Go{0});
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"step1 0"}));
    journal_.lines.clear();
    bus_->Fire(Next{});
    Frame();
    EXPECT_TRUE(journal_.lines.empty()) << "held while locked";
    // Unlock resumes the run directly: "mark" is in the journal without another Frame().
    HeldLock::last->Unlock();
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"mark"}));

    // Run without a container or a sequence, which shows that the lock alone keeps the task open.
    auto direct = std::make_shared<HeldLock>();
    auto task = direct->Execute();
    EXPECT_FALSE(task.IsDone());
    direct->Unlock();
    direct->Unlock();
    EXPECT_TRUE(task.IsDone()) << "a second Unlock does nothing";
}

TEST_F(CommandsTest, SignalWrapperStartsTheOtherRunBeforeFinishing) {
    BindSignalToCommand<Go>(container_).To<corvane::commands::SignalWrapper<Next>>().To<Step<1>>();
    struct OnNext : Command {
        CommandJournal* journal = nullptr;
        void Inject(CommandJournal& j) { journal = &j; }
        engine::Task<void> Execute() override {
            journal->lines.push_back("next");
            return engine::CompletedTask();
        }
    };
    BindSignalToCommand<Next>(container_).To<OnNext>();
    container_.Build();
    bus_->Fire(Go{4});
    // "next" comes first because the wrapped signal's run executes inside the first step, before
    // step 1 gets its turn.
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"next", "step1 4"}));
}

TEST_F(CommandsTest, WaitFrameCommandFinishesNextFrame) {
    // This stub discards the routine and returns an empty handle, so the test passes only if the
    // wait does not depend on the provider.
    struct Provider : corvane::core::IFrameRoutineProvider {
        engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
        void StopRoutine(const engine::RoutineHandle&) override {}
    };
    container_.Bind<corvane::core::IFrameRoutineProvider>().To<Provider>();
    BindSignalToCommand<Go>(container_).To<corvane::core::WaitFrameCommand>().To<Step<1>>();
    container_.Build();
    bus_->Fire(Go{0});
    EXPECT_TRUE(journal_.lines.empty());
    Frame();
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"step1 0"}));
}

TEST_F(CommandsTest, DisposedContainerNoLongerRunsSequences) {
    BindSignalToCommand<Go>(container_).To<Step<1>>();
    container_.Build();
    container_.Dispose();
    // The fixture's shared pointer keeps the bus alive after the container is disposed, so firing
    // is still possible and simply reaches no sequence.
    bus_->Fire(Go{0});
    EXPECT_TRUE(journal_.lines.empty());
}

TEST_F(CommandsTest, RunWaitingWhenItsContainerIsDestroyedEndsWithoutTouchingIt) {
    auto container = std::make_unique<engine::Container>();
    // Shares the fixture's bus and journal, so both outlive the second container and can be used
    // after it is gone.
    container->Bind<engine::SignalBus>().FromInstance(bus_);
    container->Bind<CommandJournal>().FromInstance(journal_);
    BindSignalToCommand<Next>(*container).To<WaitOneFrame>().To<Mark>();
    container->Build();
    bus_->Fire(Next{});
    // The run is suspended in its first step at this point. The next Frame() resumes it, and it
    // must stop there instead of asking the destroyed container for Mark.
    container.reset();
    Frame();
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"wait"}))
        << "the later step is not created from a destroyed container";
}

}  // namespace
