#pragma once

#include <string>
#include <vector>

#include "game/configs/LevelBasedConfigs.h"

namespace game::levelbased {

/// Matches level configs against the areas that can host them.
class ILevelsValidator {
public:
    virtual ~ILevelsValidator() = default;
    /// A text report, one line per level config.
    virtual std::string Validate(const std::vector<configs::LevelConfig>& configs) = 0;
};

}  // namespace game::levelbased
