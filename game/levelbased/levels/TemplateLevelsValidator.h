#pragma once

#include <string>
#include <vector>

#include "game/levelbased/levels/ILevelsValidator.h"

namespace game::levelbased {

/// Reports, per level config, whether one of its known area templates hosts it. It knows no
/// templates, so every level is reported without an area; nothing in the game calls it.
class TemplateLevelsValidator : public ILevelsValidator {
public:
    using Interfaces = engine::InterfaceList<ILevelsValidator>;

    std::string Validate(const std::vector<configs::LevelConfig>& configs) override;

private:
    std::vector<std::string> templates_;
};

}  // namespace game::levelbased
