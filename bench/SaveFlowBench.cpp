#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "BenchEngine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SaveInjector.h"
#include "framework/corvane/saves/SavePacker.h"
#include "framework/corvane/saves/SaveParser.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "framework/corvane/saves/SaveWorker.h"
#include "framework/corvane/saves/Saver.h"
#include "tests/TempFolder.h"
#include "tests/framework/saves/SaveTestRecords.h"

namespace {

using namespace savetest;

/// Takes the save and does nothing else: the benchmark stops where the background pack starts.
class HandOff : public saves::ISaveWorker {
public:
    // Counts on a plain integer that the benchmark reads without locking, so this must be called
    // on the benchmark's own thread.
    void Write(std::shared_ptr<const saves::SaveData> saveData) override {
        benchmark::DoNotOptimize(saveData.get());
        ++handed;
    }
    void KeepStoredSaveBeforeNextWrite() override {}
    int64_t handed = 0;
};

/// The seven records shaped like the game's, saving enabled, with `worker` at the end.
class GameLikeSaves {
public:
    explicit GameLikeSaves(std::shared_ptr<saves::ISaveWorker> worker) {
        RegisterGameLikeRecords(types_);
        auto injector = std::make_shared<saves::SaveInjector>(&types_);
        injector->AutoRegisterSaves();
        c_.Bind<saves::ISaveablesRegistry>().To<saves::SaveablesRegistry>().AsSingle();
        c_.Bind<saves::ISaver>().To<saves::Saver>().AsSingle();
        c_.Bind<saves::ISaveContext>().To<saves::SaveContext>().AsSingle();
        c_.BindInterfacesTo<saves::SaveScheduler>().AsSingle();
        c_.Bind<saves::ISaveWorker>().FromInstance(std::move(worker));
        c_.Bind<saves::ISaveInjector>().FromInstance(injector);
        c_.BindInterfacesAndSelfTo<TestSaveable<LastAttemptSave>>().AsSingle();
        c_.BindInterfacesAndSelfTo<TestSaveable<LevelSave>>().AsSingle();
        c_.BindInterfacesAndSelfTo<TestSaveable<BoostersSaveData>>().AsSingle();
        c_.BindInterfacesAndSelfTo<TestSaveable<CastleSectionsUpgradesSaveData>>().AsSingle();
        c_.BindInterfacesAndSelfTo<TestSaveable<CastleUnitsUpgradesSaveData>>().AsSingle();
        c_.BindInterfacesAndSelfTo<TestSaveable<AdDisableSaveData>>().AsSingle();
        c_.BindInterfacesAndSelfTo<TestSaveable<WalletSave>>().AsSingle();
        c_.Build();
        auto boosters = c_.Resolve<TestSaveable<BoostersSaveData>>();
        for (int i = 0; i < 6; ++i)
            boosters->state.BoosterDatas.push_back({static_cast<BoosterType>(i), 3});
        c_.Resolve<TestSaveable<WalletSave>>()->state.accounts = {{"Coin", 1250, 480}};
        c_.Resolve<saves::ISaveContext>()->ApplyBehaviour(saves::SaveBehaviour::SaveEnabled,
                                                          saves::SaveBlockingContext::Initial);
        level_ = c_.Resolve<TestSaveable<LevelSave>>();
    }

    /// One request and the late tick that serves it.
    void Request() {
        level_->Change();
        c_.LateTick();
    }

private:
    saves::SaveRecordTypes types_;
    engine::Container c_;
    std::shared_ptr<TestSaveable<LevelSave>> level_;
};

// Main-thread cost of one save request with seven records shaped like the game's: the request,
// the late tick that builds the save model, and the hand-over to the worker.
void BM_SaveRequestMainThread(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    auto worker = std::make_shared<HandOff>();
    GameLikeSaves saves(worker);
    for (auto _ : state)
        saves.Request();
    if (worker->handed != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("not every request reached the worker");
}
BENCHMARK(BM_SaveRequestMainThread);

/// The game's worker, keeping the task of the last write so the benchmark can wait for it.
class AwaitedWorker : public saves::ISaveWorker {
public:
    explicit AwaitedWorker(std::shared_ptr<saves::SaveWorker> worker)
        : worker_(std::move(worker)) {}
    void Write(std::shared_ptr<const saves::SaveData> saveData) override {
        last = worker_->WriteAsync(std::move(saveData));
    }
    void KeepStoredSaveBeforeNextWrite() override { worker_->KeepStoredSaveBeforeNextWrite(); }
    engine::Task<void> last;

private:
    std::shared_ptr<saves::SaveWorker> worker_;
};

// The same request handed to the game's worker (packing and encryption on the pool, the file
// committed to a real folder, local then "remote" as the game binds them): timed is the main
// thread's share only; the write is awaited untimed before the next request, so that the
// requests do not pile up in the worker's queue.
void BM_SaveRequestThroughWorker(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    engine::Engine engine(bench::ManualOptions());
    testsupport::TempFolder folder;
    auto packer = std::make_shared<saves::SavePacker>();
    auto files = std::make_shared<saves::SaveFiles>();
    files->folder = folder.Path();
    saves::SaveRecordTypes types;
    RegisterGameLikeRecords(types);
    auto worker = std::make_shared<saves::SaveWorker>();
    worker->Inject(std::make_shared<saves::SaveParser>(types, 8), packer,
                   {std::make_shared<saves::LocalSaveWorker>(folder.Path(), packer)},
                   {std::make_shared<saves::LocalSaveWorker>(folder.Path(), packer)}, files);
    auto awaited = std::make_shared<AwaitedWorker>(worker);
    GameLikeSaves saves(awaited);
    int64_t written = 0;
    for (auto _ : state) {
        saves.Request();
        state.PauseTiming();
        while (!awaited->last.IsDone()) {
            engine.Advance(0.02);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        written += 1;
        state.ResumeTiming();
    }
    if (written != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("not every request was written");
}
BENCHMARK(BM_SaveRequestThroughWorker)->Iterations(2000);

}  // namespace
