#pragma once

#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

/// A booster of this kind was spent in battle.
struct BoosterUsed {
    configs::BoosterType BoosterType = configs::BoosterType::Melee;
};

}  // namespace game::bowhold
