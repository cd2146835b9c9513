/*
 * Prepares the boosters of a battle: gathers the kinds unlocked so far, then either leaves the
 * choice to a window or selects them all and starts the level itself.
 */
#include "game/bowhold/offers/TryOpenChooseBoosterWindow.h"

#include "engine/di/SignalBus.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/offers/UnlockedBoosters.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"

namespace game::bowhold {

void TryOpenChooseBoosterWindow::ExecuteSync() {
    boosters_->ClearSelection();
    const std::vector<BoosterType> unlocked =
        UnlockedBoosterKinds(*configs_, levels_->CurrentLevelNumber());
    // With a MaxAmount of 3, four kinds open the window; three or fewer, even none, start the
    // level directly.
    if (static_cast<int>(unlocked.size()) > configs_->BoosterConfig.MaxAmount) {
        builder_->CreateWindow<levelbased::ChooseBoosterWindow>(corvane::ui::UiRootType::Local);
        return;
    }
    for (BoosterType type : unlocked)
        boosters_->TrySelectItem(type);
    // Fired last, so listeners find the selection already made.
    bus_->Fire(levelbased::LevelStarted{});
}

}  // namespace game::bowhold
