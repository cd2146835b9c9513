#pragma once

#include <cstdint>

#include "framework/corvane/currencies/Money.h"

namespace game::bowhold {

/// One purchase of upgrade levels.
struct LevelsUpgradeInfo {
    int32_t FromLevel = 0;
    int32_t ToLevel = 0;
    corvane::currencies::Money Price;

    int32_t LevelsUpgraded() const { return ToLevel - FromLevel; }
};

}  // namespace game::bowhold
