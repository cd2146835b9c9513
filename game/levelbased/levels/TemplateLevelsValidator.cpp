/*
 * Builds a text report with one line per level config, in the order given; an empty list gives an
 * empty string.
 */
#include "game/levelbased/levels/TemplateLevelsValidator.h"

#include <algorithm>

namespace game::levelbased {

std::string TemplateLevelsValidator::Validate(const std::vector<configs::LevelConfig>& configs) {
    std::string report;
    for (const configs::LevelConfig& config : configs) {
        // Area ids are compared exactly. Level "L1" with the unknown area "A1" yields "Level L1:
        // no area A1 found".
        const bool hosted =
            std::find(templates_.begin(), templates_.end(), config.AreaId) != templates_.end();
        report += "Level " + config.LevelId + ": " +
                  (hosted ? "area " + config.AreaId : "no area " + config.AreaId + " found") + "\n";
    }
    return report;
}

}  // namespace game::levelbased
