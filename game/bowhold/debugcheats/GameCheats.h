#pragma once

#include <memory>
#include <string>

#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelParent.h"

namespace engine {
class SignalBus;
}
namespace corvane::debugpanel {
class DebugPanel;
}
namespace corvane::saves {
class ISaveScheduler;
}
namespace game::configs {
class LevelBasedConfigs;
}
namespace game::levelbased {
class ILevelProvider;
class ILevelOrderProvider;
class ILevelStateProvider;
}  // namespace game::levelbased

namespace game::bowhold {

class IBoostersProvider;
class CastleSectionsUpgrader;
class CastleUnitsUpgrader;

/// What the game's cheats work on; any of them may be missing (a test host, a module left
/// out), and the cheats that need it are left out then.
struct GameCheatServices {
    std::shared_ptr<IBoostersProvider> boosters;
    std::shared_ptr<corvane::saves::ISaveScheduler> saves;
    std::shared_ptr<CastleSectionsUpgrader> sections;
    std::shared_ptr<CastleUnitsUpgrader> units;
    std::shared_ptr<levelbased::ILevelProvider> levels;
    std::shared_ptr<levelbased::ILevelOrderProvider> order;
    std::shared_ptr<levelbased::ILevelStateProvider> state;
    std::shared_ptr<levelbased::LevelParentProvider> parents;
    std::shared_ptr<configs::LevelBasedConfigs> levelConfigs;
    std::shared_ptr<engine::SignalBus> bus;
};

/// Changes the stack of `type` by `change` through the provider's own operations and asks for
/// a save, as a purchase would. Throws `std::invalid_argument`, changing nothing, for 0, a
/// loss beyond the stack or a gain that overflows it.
std::string ChangeBoosters(IBoostersProvider& boosters, corvane::saves::ISaveScheduler* saves,
                           configs::BoosterType type, int change);

/// The number of levels with their own entry in the level order (tutorial and main); the
/// levels after them repeat these.
int ChoosableLevelCount(const configs::LevelBasedConfigs& configs);

/// Makes level `number` current through `ILevelProvider.MoveTo` (which saves it). In a battle
/// it then restarts into it with `LevelRestarting`; on the home screen it prepares it behind the
/// home window (a fresh area, as the Play button expects), since a restart there would leave
/// the home window over the battle. Throws, changing nothing, `std::out_of_range` for a number
/// outside 1 to `ChoosableLevelCount` and `std::invalid_argument` while a level is loading or
/// ending. Needs `levels`, `levelConfigs` and `bus`.
std::string PlayLevel(const GameCheatServices& services, int number);

/// The Cheats tab's booster and castle sections and the Levels tab.
void AddGameCheats(corvane::debugpanel::DebugPanel& panel, const GameCheatServices& services);

}  // namespace game::bowhold
