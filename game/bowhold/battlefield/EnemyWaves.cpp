/*
 * Looks up a level's enemy groups by a linear search and checks that no level id is listed twice.
 */
#include "game/bowhold/battlefield/EnemyWaves.h"

#include <set>

namespace game::bowhold {

const LevelWaves* EnemyWaves::Find(const std::string& levelId) const {
    for (const LevelWaves& level : levels) {
        if (level.levelId == levelId)
            return &level;
    }
    return nullptr;
}

// Stops at the first repeated id and returns its message; nullopt means the ids are unique.
std::optional<std::string> EnemyWaves::RepeatedLevel(const EnemyWaves& waves) {
    std::set<std::string> seen;
    for (const LevelWaves& level : waves.levels) {
        if (!seen.insert(level.levelId).second)
            return "level '" + level.levelId + "' has two entries; merge them into one";
    }
    return std::nullopt;
}

}  // namespace game::bowhold
