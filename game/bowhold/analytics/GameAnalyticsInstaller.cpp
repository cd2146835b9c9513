/*
 * Registers the analytics routers and the frame-time counter in the container. The counter fires
 * FPSAnalyzed on the signal bus and PerformanceEventsRouter forwards it, so the two meet through
 * that signal and not through a direct reference. The bus must already be bound when
 * InstallBindings runs, since it is resolved on the spot.
 */
#include "game/bowhold/analytics/GameAnalyticsInstaller.h"

#include "engine/di/SignalBus.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/core/IGameStartedAwaiter.h"
#include "framework/corvane/core/NetworkReachability.h"
#include "framework/corvane/core/PauseTracker.h"
#include "game/bowhold/analytics/FPSAnalyzed.h"
#include "game/bowhold/analytics/FPSCounter.h"
#include "game/bowhold/analytics/GameEventsRouter.h"
#include "game/bowhold/analytics/HaldenGameEventsRouter.h"
#include "game/bowhold/analytics/PerformanceEventsRouter.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ILevelStateProvider.h"
#include "game/levelbased/levels/ITimeCounter.h"

namespace game::bowhold {

void GameAnalyticsInstaller::InstallBindings() {
    GetContainer().BindInterfacesTo<HaldenGameEventsRouter>().AsSingle();
    GetContainer().BindInterfacesTo<GameEventsRouter>().AsSingle();
    // Declared before the router that subscribes to it and the counter that fires it are bound.
    GetContainer().Resolve<engine::SignalBus>()->DeclareSignal<FPSAnalyzed>();
    GetContainer().BindInterfacesTo<PerformanceEventsRouter>().AsSingle();
    // Measures every frame of the run, menus included, on an object of its own.
    GetContainer().Bind<FPSCounter>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
}

}  // namespace game::bowhold
