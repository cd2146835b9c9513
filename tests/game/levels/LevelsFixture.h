/*
 * Wires the level model into a dependency container and runs it on an engine that tests advance by
 * hand. A test may first change the configs or add bindings, then calls `Build()`, and from there
 * drives the model with `Fire` and `Step` and reads it through `Get`. `Build()` has to come before
 * `Fire`, because the bus pointer is empty until then. Save requests end in a counter that the
 * fixture shares with the container, so a test can check when the model asks for a save.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "framework/corvane/saves/SaveablesRegistry.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/AttemptProvider.h"
#include "game/levelbased/levels/ILevelParent.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelBuilder.h"
#include "game/levelbased/levels/LevelConfigProvider.h"
#include "game/levelbased/levels/LevelOrderProvider.h"
#include "game/levelbased/levels/LevelProvider.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/levels/LevelStateTracker.h"
#include "game/levelbased/levels/TemplateAreaFactory.h"
#include "game/levelbased/levels/TimeCounter.h"
#include "game/levelbased/levels/TimeCounterController.h"

namespace levelstest {

namespace configs = game::configs;
namespace lb = game::levelbased;

/// Counts save requests; the records themselves are taken from the saveables.
struct CountingSaveScheduler : corvane::saves::ISaveScheduler {
    int requests = 0;
    void ScheduleSave() override { ++requests; }
};

/// An order of `tutorials` ids "t1".. and `mains` ids "m1".., each with a config in `area`.
inline std::shared_ptr<configs::LevelBasedConfigs> MakeConfigs(int tutorials, int mains,
                                                               const std::string& area = "Meadow") {
    auto result = std::make_shared<configs::LevelBasedConfigs>();
    // Puts the id in an order list and a config with the same id in `LevelConfigs`, so no ordered
    // level lacks its config. `MakeConfigs(2, 3)` gives the orders t1, t2 and m1, m2, m3 and five
    // configs; a count of 0 leaves its order empty.
    auto add = [&](std::vector<std::string>& list, const std::string& id) {
        list.push_back(id);
        configs::LevelConfig config;
        config.LevelId = id;
        config.AreaId = area;
        result->LevelConfigs.push_back(config);
    };
    for (int i = 1; i <= tutorials; ++i)
        add(result->LevelsOrder.TutorialLevelsOrder, "t" + std::to_string(i));
    for (int i = 1; i <= mains; ++i)
        add(result->LevelsOrder.MainLevelsOrder, "m" + std::to_string(i));
    return result;
}

/// Binds the level model as the level flow binds it; `levelConfigs` is asked on first use.
inline void BindLevelModel(
    engine::Container& container,
    std::function<std::shared_ptr<configs::LevelBasedConfigs>()> levelConfigs,
    std::shared_ptr<CountingSaveScheduler> scheduler) {
    container.Bind<engine::SignalBus>().AsSingle();
    container.Bind<configs::LevelBasedConfigs>().FromMethod(
        [levelConfigs](engine::Container&) { return levelConfigs(); });
    // Bound as an instance, so the object whose `requests` the caller reads is the one the level
    // services are given.
    container.Bind<corvane::saves::ISaveScheduler>().FromInstance(scheduler);
    container.Bind<corvane::saves::ISaveablesRegistry>()
        .To<corvane::saves::SaveablesRegistry>()
        .AsSingle();
    container.Bind<corvane::core::IFrameRoutineProvider>()
        .To<corvane::core::FrameRoutineProvider>()
        .FromNewComponentOnNewGameObject();
    container.Bind<lb::ILevelBuilder>().To<lb::LevelBuilder>().AsSingle();
    container.Bind<lb::LevelParentProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<lb::LevelProvider>().AsSingle();
    container.Bind<lb::ILevelOrderProvider>().To<lb::LevelOrderProvider>().AsSingle();
    container.Bind<lb::ILevelConfigProvider>().To<lb::LevelConfigProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<lb::AttemptProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<lb::LevelStateTracker>().AsSingle();
    container.BindInterfacesTo<lb::TimeCounterController>().AsSingle();
    container.Bind<lb::ITimeCounter>().To<lb::TimeCounter>().AsTransient();
    container.BindInterfacesAndSelfTo<lb::TemplateAreaFactory>().AsSingle();
}

/// The level model on a manual engine with the real signal bus; `Build()` declares the level
/// signals and builds the container.
class LevelsTest : public enginetest::ManualEngineTest {
protected:
    LevelsTest() {
        // The lambda reads the member when the container calls it, so a test can still replace
        // `levelConfigs` before the first resolve. The scheduler is handed over here and now:
        // replacing that member later would not reach the container.
        BindLevelModel(
            container, [this] { return levelConfigs; }, scheduler);
    }

    void Build() {
        // The signals are declared on the resolved bus before `container.Build()`, so whatever the
        // build creates or starts already finds them.
        bus = container.Resolve<engine::SignalBus>();
        lb::DeclareLevelSignals(*bus);
        container.Build();
    }
    /// Frames of the engine with the container's per-frame services, as the app runs them.
    void Step(int frames = 1, double dt = 0.02) {
        // The engine moves before the services in each frame, so a tick sees its own frame's time.
        // `Step(3)` makes three frames of 0.02 s, 0.06 s in all.
        for (int i = 0; i < frames; ++i) {
            engine.Advance(dt);
            container.Tick();
        }
    }
    template <typename S>
    void Fire(const S& signal = S{}) {
        bus->FireWithInterfaces(signal);
    }
    template <typename T>
    std::shared_ptr<T> Get() {
        return container.Resolve<T>();
    }

    // Declared before the container and so destroyed after it: the bound lambda reads this member
    // through `this`.
    std::shared_ptr<configs::LevelBasedConfigs> levelConfigs = MakeConfigs(2, 3);
    std::shared_ptr<CountingSaveScheduler> scheduler = std::make_shared<CountingSaveScheduler>();
    engine::Container container;
    std::shared_ptr<engine::SignalBus> bus;
};

}  // namespace levelstest
