#include "game/bowhold/analytics/GameAnalyticsInstaller.h"

#include "engine/di/SignalBus.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/core/IGameStartedAwaiter.h"
#include "framework/corvane/core/NetworkReachability.h"
#include "framework/corvane/core/PauseTracker.h"
#include "game/bowhold/analytics/GameEventsRouter.h"
#include "game/bowhold/analytics/HaldenGameEventsRouter.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ILevelStateProvider.h"
#include "game/levelbased/levels/ITimeCounter.h"

namespace game::bowhold {

void GameAnalyticsInstaller::InstallBindings() {
    GetContainer().BindInterfacesTo<HaldenGameEventsRouter>().AsSingle();
    GetContainer().BindInterfacesTo<GameEventsRouter>().AsSingle();
}

}  // namespace game::bowhold
