#pragma once

#include <memory>
#include <string>

#include "game/configs/BoosterConfigs.h"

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

/// Makes level `number` current through `ILevelProvider.MoveTo` (which saves it) and restarts
/// into it with `LevelRestarting`. Throws `std::out_of_range`, changing nothing, for a number
/// outside 1 to `ChoosableLevelCount`.
std::string PlayLevel(levelbased::ILevelProvider& levels, const configs::LevelBasedConfigs& configs,
                      engine::SignalBus& bus, int number);

/// The Cheats tab's booster and castle sections and the Levels tab.
void AddGameCheats(corvane::debugpanel::DebugPanel& panel, const GameCheatServices& services);

}  // namespace game::bowhold
