#pragma once

#include <vector>

#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

/// The kinds whose setting's `Level` is at most `levelNumber`, each once, in config order.
std::vector<configs::BoosterType> UnlockedBoosterKinds(const configs::BoosterConfigs& configs,
                                                       int levelNumber);

}  // namespace game::bowhold
