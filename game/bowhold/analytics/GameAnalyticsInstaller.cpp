#include "game/bowhold/analytics/GameAnalyticsInstaller.h"

#include "engine/di/SignalBus.h"
#include "game/bowhold/analytics/GameEventsRouter.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"

namespace game::bowhold {

void GameAnalyticsInstaller::InstallBindings() {
    GetContainer().BindInterfacesTo<GameEventsRouter>().AsSingle();
}

}  // namespace game::bowhold
