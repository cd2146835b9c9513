/*
 * Times how long one save request keeps the calling thread busy, with packing left out. A
 * dependency container wires the real saver, context and scheduler to seven test records, while a
 * stub worker stands where packing would begin. Each iteration marks one record as changed and
 * runs the late tick, which has to reach the stub within that same iteration. The stub's count is
 * compared with the iterations at the end, so a run that saved nothing cannot pass as a fast one.
 */
#include <benchmark/benchmark.h>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveInjector.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "framework/corvane/saves/SaveWorker.h"
#include "framework/corvane/saves/Saver.h"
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

// Main-thread cost of one save request with seven records shaped like the game's: the request,
// the late tick that builds the save model, and the hand-over to the worker.
void BM_SaveRequestMainThread(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    // Declared ahead of the injector and the container, so it is destroyed after both and the
    // address given to the injector stays valid.
    saves::SaveRecordTypes types;
    RegisterGameLikeRecords(types);
    auto injector = std::make_shared<saves::SaveInjector>(&types);
    injector->AutoRegisterSaves();
    auto worker = std::make_shared<HandOff>();
    engine::Container c;
    c.Bind<saves::ISaveablesRegistry>().To<saves::SaveablesRegistry>().AsSingle();
    c.Bind<saves::ISaver>().To<saves::Saver>().AsSingle();
    c.Bind<saves::ISaveContext>().To<saves::SaveContext>().AsSingle();
    c.BindInterfacesTo<saves::SaveScheduler>().AsSingle();
    // Binds the existing object, not a type, so the local `worker` and the one the saver reaches
    // are the same and `handed` can be read after the loop.
    c.Bind<saves::ISaveWorker>().FromInstance(worker);
    c.Bind<saves::ISaveInjector>().FromInstance(injector);
    c.BindInterfacesAndSelfTo<TestSaveable<LastAttemptSave>>().AsSingle();
    c.BindInterfacesAndSelfTo<TestSaveable<LevelSave>>().AsSingle();
    c.BindInterfacesAndSelfTo<TestSaveable<BoostersSaveData>>().AsSingle();
    c.BindInterfacesAndSelfTo<TestSaveable<CastleSectionsUpgradesSaveData>>().AsSingle();
    c.BindInterfacesAndSelfTo<TestSaveable<CastleUnitsUpgradesSaveData>>().AsSingle();
    c.BindInterfacesAndSelfTo<TestSaveable<AdDisableSaveData>>().AsSingle();
    c.BindInterfacesAndSelfTo<TestSaveable<WalletSave>>().AsSingle();
    c.Build();
    auto boosters = c.Resolve<TestSaveable<BoostersSaveData>>();
    for (int i = 0; i < 6; ++i)
        boosters->state.BoosterDatas.push_back({static_cast<BoosterType>(i), 3});
    c.Resolve<TestSaveable<WalletSave>>()->state.accounts = {{"Coin", 1250, 480}};
    // Has to come before the loop: saving is enabled for the Initial context here, outside the
    // timing.
    c.Resolve<saves::ISaveContext>()->ApplyBehaviour(saves::SaveBehaviour::SaveEnabled,
                                                     saves::SaveBlockingContext::Initial);
    auto level = c.Resolve<TestSaveable<LevelSave>>();
    for (auto _ : state) {
        level->Change();
        c.LateTick();
    }
    // Equality catches both directions: after 1000 iterations, 999 writes (a lost request) and
    // 1001 (an extra one) are each reported as an error.
    if (worker->handed != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("not every request reached the worker");
}
BENCHMARK(BM_SaveRequestMainThread);

}  // namespace
