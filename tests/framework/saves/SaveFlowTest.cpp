/*
 * Runs the save module from start-up to stored bytes, with in-memory stores in place of the local
 * and remote ones. Start-up reads the stores, applies the chosen save to two test saveables and
 * lifts the initial block; after that a saveable's change leads to a save on a later tick, written
 * to the local store and then to the remote one. Packing happens on a pool thread, so the tests
 * advance frames until a condition holds. The last tests check the save holder and the conflict
 * solver on their own, without the container.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "SaveFolder.h"
#include "SaveTestRecords.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/AutoConflictSolver.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveConverter.h"
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SaveHolder.h"
#include "framework/corvane/saves/SaveInjector.h"
#include "framework/corvane/saves/SaveParser.h"
#include "framework/corvane/saves/SavePipeline.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "framework/corvane/saves/SaveWorker.h"
#include "framework/corvane/saves/Saver.h"
#include "framework/corvane/saves/StartProcessingSavesCommand.h"
#include "framework/corvane/saves/TryUnblockSavesCommand.h"
#include "framework/corvane/saves/WaitAndApplySaveCommand.h"

namespace {

using namespace savetest;
using namespace std::chrono_literals;
using corvane::saves::SaveBehaviour;
using corvane::saves::SaveBlockingContext;

// With a manual clock, time moves only when a test advances it, and a single pool thread keeps
// background jobs from running side by side.
engine::EngineOptions SaveFlowOptions() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.poolThreads = 1;
    return options;
}

/// The module's services wired as its installer does, over in-memory stores and a text packer.
class SaveFlowTest : public ::testing::Test {
protected:
    SaveFlowTest() {
        // The record types must be registered before the injector scans them in AutoRegisterSaves,
        // and every binding must be in place before Build. The saveables and the context are
        // resolved last, from the finished container.
        RegisterGameLikeRecords(types_);
        auto injector = std::make_shared<saves::SaveInjector>(&types_);
        injector->AutoRegisterSaves();
        auto converter = std::make_shared<saves::SaveConverter>();
        converter->AddConverter(std::make_unique<saves::DropOlderSavesConverter>(8));
        c_.Bind<saves::ISaveablesRegistry>().To<saves::SaveablesRegistry>().AsSingle();
        c_.Bind<saves::SaveHolder>().AsSingle();
        c_.Bind<saves::IAutoConflictSolver>().To<saves::AutoConflictSolver>().AsSingle();
        c_.Bind<saves::SavePipeline>().AsSingle();
        c_.Bind<saves::ISaver>().To<saves::Saver>().AsSingle();
        c_.Bind<saves::ISaveContext>().To<saves::SaveContext>().AsSingle();
        c_.BindInterfacesTo<saves::SaveScheduler>().AsSingle();
        c_.Bind<saves::ISaveWorker>().To<saves::SaveWorker>().AsSingle();
        c_.Bind<saves::ISavePacker>().FromInstance(std::make_shared<TextPacker>());
        c_.Bind<saves::ISaveParser>().FromInstance(std::make_shared<saves::SaveParser>(types_, 8));
        c_.Bind<saves::ISaveIoWorker>().WithId("Remote").FromInstance(remote_);
        c_.Bind<saves::ISaveIoWorker>().WithId("Local").FromInstance(local_);
        c_.Bind<saves::ISaveInjector>().FromInstance(injector);
        c_.Bind<saves::ISaveConverter>().FromInstance(converter);
        c_.Bind<saves::SaveFiles>().FromInstance(files_);
        c_.BindInterfacesAndSelfTo<TestSaveable<LevelSave>>().AsSingle();
        c_.BindInterfacesAndSelfTo<TestSaveable<WalletSave>>().AsSingle();
        c_.Build();
        level_ = c_.Resolve<TestSaveable<LevelSave>>();
        wallet_ = c_.Resolve<TestSaveable<WalletSave>>();
        context_ = c_.Resolve<saves::ISaveContext>();
    }

    /// A frame with the container's late tick (a scene context does both in the game).
    void Frame() {
        engine_.Advance(0.02);
        c_.LateTick();
    }
    /// Frames until `done` (the pool works meanwhile); false when it never happens.
    template <typename F>
    bool FramesUntil(F done) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // limit is 2000 frames, 40 seconds of game time and at least 2 seconds of real time; the
        // sleep gives the pool thread a chance to work.
        for (int i = 0; i < 2000 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    /// Lets pending background packs land.
    void Settle() {
        // There is no condition to wait for here: tests call this to give an unwanted write time
        // to show up before they check that none came. It runs 20 frames, 0.4 seconds of game
        // time.
        for (int i = 0; i < 20; ++i) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
    }
    template <typename C>
    void Run() {
        engine::Task<void> task = c_.Instantiate<C>()->Execute();
        // A failed ASSERT leaves only this function, so StartUp would still go on to its next
        // command; a caller that must stop has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(FramesUntil([&] { return task.IsDone(); }));
        task.Result();
    }
    // The order matters: a save must be read before it can be applied, and saving opens only after
    // that, so that a half-loaded state is not written over the stored one.
    void StartUp() {
        Run<saves::StartProcessingSavesCommand>();
        Run<saves::WaitAndApplySaveCommand>();
        Run<saves::TryUnblockSavesCommand>();
    }
    // Parses the bytes back into records, so the checks see what a later start would read. The
    // store must already hold a save, because its optional bytes are dereferenced without a test.
    std::shared_ptr<saves::SaveModel> Stored(const MemoryStore& store) {
        TextPacker packer;
        return saves::SaveParser(types_, 8).FromJson(packer.Unpack(*store.bytes));
    }
    void Corrupt(MemoryStore& store) {
        store.bytes = saves::Bytes{'n', 'o', 't', ' ', 'j', 's', 'o', 'n'};
    }

    engine::ScopedLogCapture log_;
    engine::Engine engine_{SaveFlowOptions()};
    // Declared before the container and therefore destroyed after it; the injector bound there
    // keeps a plain pointer to these types.
    saves::SaveRecordTypes types_;
    std::shared_ptr<MemoryStore> local_ = std::make_shared<MemoryStore>();
    std::shared_ptr<MemoryStore> remote_ = std::make_shared<MemoryStore>();
    std::shared_ptr<saves::SaveFiles> files_ = std::make_shared<saves::SaveFiles>();
    engine::Container c_;
    std::shared_ptr<TestSaveable<LevelSave>> level_;
    std::shared_ptr<TestSaveable<WalletSave>> wallet_;
    std::shared_ptr<saves::ISaveContext> context_;
};

TEST_F(SaveFlowTest, NoStoredSaveStartsFreshAndWritesNothingUntilRequested) {
    StartUp();
    EXPECT_EQ(level_->log.initials, 1);
    EXPECT_EQ(wallet_->log.initials, 1);
    EXPECT_EQ(level_->log.postLoads, 0);
    EXPECT_FALSE(context_->IsBlocked());
    // A save that start-up had asked for by mistake would be written within these frames.
    Settle();
    EXPECT_EQ(local_->writes + remote_->writes, 0);
}

TEST_F(SaveFlowTest, RequestsOfOneFrameGiveOneSaveWrittenLocalThenRemote) {
    StartUp();
    level_->state.Level = 12;
    level_->Change();
    wallet_->Change();
    Frame();
    // Waiting for the remote store is enough for both, since it is written second. The frames of
    // Settle after it would reveal a second save caused by the second request.
    ASSERT_TRUE(FramesUntil([&] { return remote_->writes > 0; }));
    Settle();
    EXPECT_EQ(local_->writes, 1);
    EXPECT_EQ(remote_->writes, 1);
    auto stored = Stored(*local_);
    ASSERT_EQ(stored->Components.size(), 2u);
    EXPECT_EQ(dynamic_cast<const LevelSave&>(*stored->Components[0]).Level, 12);
    EXPECT_EQ(local_->bytes, remote_->bytes);
}

TEST_F(SaveFlowTest, StoredSaveIsReadAndAppliedAtStartUp) {
    // Both stores get the same bytes, so it makes no difference to the result which reading the
    // conflict solver picks.
    local_->bytes = remote_->bytes = TextPacker().Pack(saves::SaveJson::parse(
        R"({"header": {"saveDate": {"$date": 1000}, "serializationVersion": 8},
            "LevelSave": {"Level": 4}})"));
    StartUp();
    EXPECT_EQ(level_->state.Level, 4);
    EXPECT_EQ(level_->log.postLoads, 1);
    EXPECT_EQ(wallet_->log.initials, 1) << "a record missing from the save starts fresh";
}

TEST_F(SaveFlowTest, RequestWhileBlockedIsDroppedNotKept) {
    // Called before StartUp, while the Initial block that a new context starts with is still in
    // force.
    level_->Change();
    Frame();
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Warning, "Save was not performed - Initial"));
    // Blocks add up: the next warning must name both contexts, Initial and Debug. Debug is lifted
    // again below, and StartUp lifts Initial.
    context_->ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
    level_->Change();
    Frame();
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Warning, "Save was not performed - Initial,Debug"));
    context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Debug);
    StartUp();
    Settle();
    EXPECT_EQ(local_->writes, 0) << "nothing is written when the block lifts";
}

TEST_F(SaveFlowTest, UnblockingTwiceLogsTheSecondAndLeavesSavingOpen) {
    StartUp();
    EXPECT_FALSE(log_.Sink().Contains(engine::LogLevel::Error, "blocking context"));
    // StartUp has already removed the Initial block, so this run finds nothing to remove. The
    // error must not push the count below zero or block saving again.
    Run<saves::TryUnblockSavesCommand>();
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Error,
                             "trying to remove Initial blocking context when it wasn't blocking!"));
    EXPECT_FALSE(context_->IsBlocked());
}

TEST_F(SaveFlowTest, BlockersCountEachDisable) {
    // A fresh context starts with one Initial block. Two Tutorial blocks make three; lifting
    // Initial and one Tutorial leaves one, so saving is still blocked until the second Tutorial is
    // lifted.
    saves::SaveContext context;
    context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Tutorial);
    context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Tutorial);
    context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
    context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Tutorial);
    EXPECT_TRUE(context.IsBlocked());
    context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Tutorial);
    EXPECT_FALSE(context.IsBlocked());
}

TEST_F(SaveFlowTest, BothStoresCorruptedAreReportedOnceEachAndTheGameStartsFresh) {
    Corrupt(*local_);
    Corrupt(*remote_);
    StartUp();
    // Both stores are of the same class and give the same message prefix, so the entries are
    // counted: two stores, two reports.
    int reports = 0;
    for (const auto& entry : log_.Sink().Entries()) {
        if (entry.level == engine::LogLevel::Error &&
            entry.message.starts_with("Error while processing save by savetest::MemoryStore: "))
            ++reports;
    }
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(level_->log.initials, 1);
    EXPECT_EQ(wallet_->log.initials, 1);
}

TEST_F(SaveFlowTest, FailingSaveableIsLoggedAndTheOthersStillLoad) {
    local_->bytes = remote_->bytes = TextPacker().Pack(
        saves::SaveJson::parse(R"({"LevelSave": {"Level": 3}, "Wallet": {"accounts": []}})"));
    // The level record is valid and must load as 3 even though the wallet next to it throws.
    wallet_->deserializeThrows = true;
    StartUp();
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error,
                                     "Critical error occured during save applying"));
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Error,
                             "Could not insert into savetest::TestSaveable<savetest::WalletSave>"));
    EXPECT_EQ(level_->state.Level, 3);
    EXPECT_FALSE(context_->IsBlocked()) << "the start sequence goes on";
}

// A throw of something that is not a std::exception is caught where a std::exception would
// be: the start goes on and the failing part is reported.
TEST_F(SaveFlowTest, ThrowsOfAnyTypeAreReportedAndTheStartGoesOn) {
    // An empty failRead lets the stores read normally, and a null failingStep lets every step of
    // the wallet succeed, so each case breaks one place. All texts in errors must appear in the
    // log.
    struct Case {
        const char* name;
        std::function<void()> failRead;
        const char* failingStep;
        std::vector<const char*> errors;
    };
    const std::vector<Case> cases = {
        {"a store read",
         [] { throw 42; },
         nullptr,
         {"Error while processing save by savetest::MemoryStore: unknown error"}},
        {"a record's Deserialize",
         nullptr,
         "Deserialize",
         {"Error during deserializing: unknown error",
          "Could not insert into savetest::TestSaveable<savetest::WalletSave>"}},
        {"an OnPostLoad",
         nullptr,
         "OnPostLoad",
         {"Critical error occured during save applying", "unknown error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again for each case, because the fixture and its stores are shared by the whole
        // loop.
        local_->bytes = remote_->bytes = TextPacker().Pack(
            saves::SaveJson::parse(R"({"LevelSave": {"Level": 3}, "Wallet": {"accounts": []}})"));
        local_->failRead = remote_->failRead = c.failRead;
        wallet_->fail = [step = c.failingStep](std::string_view at) {
            // The null test has to come first, since comparing a string_view with a null pointer
            // is undefined.
            if (step != nullptr && at == step)
                throw "not a std::exception";
        };
        // Without this, an error logged by an earlier case could satisfy a later one.
        log_.Sink().Clear();
        // The previous case's start-up removed the Initial block, and the unblock command needs
        // one to remove. The first case still has it; as blocks are counted, adding another would
        // leave one behind and saving would stay blocked.
        if (!context_->IsBlocked())
            context_->ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Initial);
        ASSERT_NO_FATAL_FAILURE(StartUp());
        for (const char* error : c.errors)
            EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error, error)) << error;
        EXPECT_FALSE(context_->IsBlocked()) << "the start sequence went on";
    }
}

TEST_F(SaveFlowTest, SaveThatCannotBeBuiltIsLostUntilTheNextRequest) {
    StartUp();
    wallet_->serializeGivesNull = true;
    level_->Change();
    Frame();
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error, "Null came from"));
    wallet_->serializeGivesNull = false;
    // The wallet works again, but the failed save is not retried by itself: these frames must
    // bring no write, and only the new request below does.
    Settle();
    EXPECT_EQ(local_->writes, 0);
    level_->Change();
    ASSERT_TRUE(FramesUntil([&] { return remote_->writes == 1; }));
}

// The readable copy is a diagnostic: one that cannot be written never costs the save.
TEST_F(SaveFlowTest, AReadableCopyThatCannotBeWrittenDoesNotStopTheSave) {
    savestest::TempFolder folder;
    files_->folder = folder.Path();
    files_->writeReadableCopies = true;
    // A non-empty directory stands at the path of the readable copy, so no file can be opened
    // there.
    std::filesystem::create_directories(files_->UnpackedCopy() / "in-the-way");
    StartUp();
    level_->state.Level = 7;
    level_->Change();
    ASSERT_TRUE(FramesUntil([&] { return remote_->writes > 0; }));
    EXPECT_EQ(local_->writes, 1);
    EXPECT_EQ(dynamic_cast<const LevelSave&>(*Stored(*local_)->Components.at(0)).Level, 7);
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Warning,
                                     "Could not write the readable copy of the save"));
    std::filesystem::remove_all(files_->UnpackedCopy());
    // The level stays 7. A request is enough to cause a save, even when no value has changed.
    level_->Change();
    ASSERT_TRUE(FramesUntil([&] { return remote_->writes > 1; }));
    // Read without running more frames: the copy must be on disk by the time the remote store has
    // received the save.
    auto copy = savestest::ReadBytes(files_->UnpackedCopy());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(saves::SaveJson::parse(copy->begin(), copy->end())["LevelSave"]["Level"], 7);
    // The temporary folder goes away with this test's scope while files_ lives on in the fixture,
    // so the path is dropped first.
    files_->folder.clear();
}

TEST(SaveHolderTest, EachSaveIsRetrievedOnceAndSnapshotsNeedASave) {
    saves::SaveHolder holder;
    auto first = std::make_shared<saves::InitialSaveData>();
    holder.SetSave(first);
    // The holder has room for one save, and the first has not been retrieved yet.
    EXPECT_THROW(holder.SetSave(first), saves::SaveError);
    engine::Task<std::shared_ptr<const saves::SaveData>> got = holder.RetreiveAsync();
    ASSERT_TRUE(got.IsDone());
    EXPECT_EQ(got.Result(), first);
    engine::Task<std::shared_ptr<const saves::SaveData>> next = holder.RetreiveAsync();
    EXPECT_FALSE(next.IsDone()) << "a later retrieve waits for the next save";
    holder.MakeSnapshot(first);
    // Restoring hands the snapshot over as a new save, which completes the retrieve that was
    // waiting. It also uses the snapshot up, so the second restore below must throw.
    holder.RestoreSnapshot();
    EXPECT_TRUE(next.IsDone());
    try {
        holder.RestoreSnapshot();
        ADD_FAILURE();
    } catch (const saves::SaveError& error) {
        EXPECT_STREQ(error.what(), "Trying to restore null snapshot!");
    }
}

// A meta that orders saves by a plain number, the higher one being better. It must be owned by a
// shared_ptr, because the comparison returns one of the two objects through shared_from_this.
class RankMeta : public saves::TypedSaveMeta<RankMeta> {
public:
    explicit RankMeta(int rank) : rank_(rank) {}

protected:
    bool IsEqualToInternal(const RankMeta& other) const override { return rank_ == other.rank_; }
    saves::CompareResult CompareToInternal(const RankMeta& other) const override {
        // On a tie this returns the other side, so equal ranks have to be recognised through
        // IsEqualToInternal instead.
        return {false, rank_ > other.rank_ ? shared_from_this() : other.shared_from_this()};
    }

private:
    int rank_;
};

TEST(AutoConflictSolverTest, PicksBetweenTheTwoReadings) {
    using Status = saves::ConflictSolveStatus;
    // Builds a save with one level record, dated the given number of milliseconds after the epoch.
    // Leaving out the second argument gives a save without meta.
    auto model = [](int64_t ms, std::shared_ptr<const saves::SaveMeta> meta = nullptr) {
        return std::make_shared<saves::SaveModel>(saves::SaveModel{
            saves::SerializationHeader(saves::DateTime(std::chrono::milliseconds(ms)), 8),
            {std::make_shared<const LevelSave>()},
            std::move(meta)});
    };
    auto empty = std::make_shared<saves::LocalSaveData>(nullptr);
    auto corruptedLocal = std::make_shared<saves::LocalSaveData>(nullptr, true);
    auto corruptedRemote = std::make_shared<saves::RemoteSaveData>(nullptr, true);
    auto remoteEmpty = std::make_shared<saves::RemoteSaveData>(nullptr);
    auto localOld = std::make_shared<saves::LocalSaveData>(model(1));
    auto localNew = std::make_shared<saves::LocalSaveData>(model(9));
    auto remoteOld = std::make_shared<saves::RemoteSaveData>(model(1));
    auto rankLow = std::make_shared<RankMeta>(1);
    auto rankHigh = std::make_shared<RankMeta>(2);
    // Rank and date pull in opposite directions: the local save has rank 2 and date 1, the remote
    // one below rank 1 and date 9. Choosing the local one proves that meta outweighs age.
    auto localRanked = std::make_shared<saves::LocalSaveData>(model(1, rankHigh));
    auto remoteRankedNew = std::make_shared<saves::RemoteSaveData>(model(9, rankLow));
    // Uses a separate object with rank 2, so equality has to come from the rank and not from the
    // pointer. Its date 0 is older than the local 1, so the local save wins.
    auto remoteSameRank =
        std::make_shared<saves::RemoteSaveData>(model(0, std::make_shared<RankMeta>(2)));
    struct Case {
        const char* name;
        std::shared_ptr<const saves::SaveData> local, remote;
        Status status;
        std::shared_ptr<const saves::SaveData> chosen;
    };
    // A corrupted reading beside an empty one counts as BothEmpty; BothCorrupted needs both sides
    // to be damaged. Without meta the dates are ignored: local 9 loses to remote 1.
    const Case cases[] = {
        {"both corrupted", corruptedLocal, corruptedRemote, Status::BothCorrupted, nullptr},
        {"both empty", empty, remoteEmpty, Status::BothEmpty, nullptr},
        {"corrupted and empty", corruptedLocal, remoteEmpty, Status::BothEmpty, nullptr},
        {"local empty", empty, remoteOld, Status::Solved, remoteOld},
        {"remote corrupted", localOld, corruptedRemote, Status::Solved, localOld},
        {"no meta takes remote even when older", localNew, remoteOld, Status::Solved, remoteOld},
        {"better local meta", localRanked, remoteRankedNew, Status::Solved, localRanked},
        {"equal metas take the newer", localRanked, remoteSameRank, Status::Solved, localRanked},
    };
    saves::AutoConflictSolver solver;
    for (const auto& c : cases) {
        saves::ConflictSolveResult result = solver.Solve(c.local, c.remote);
        EXPECT_EQ(result.Status, c.status) << c.name;
        // Compares pointers, so the solver must return the very object it was given, and null when
        // there is nothing to choose.
        EXPECT_EQ(result.Result, c.chosen) << c.name;
    }
}

}  // namespace
