/*
 * Picks a template at random for an obstacle type by collecting the matching entries and drawing
 * one index among them. An entry listed twice therefore counts twice in the draw.
 */
#include "game/bowhold/obstacles/ObstaclesPresetProvider.h"

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/units/AttackerSettings.h"

namespace game::bowhold {

std::shared_ptr<const engine::Template> ObstaclesPresetProvider::Get(ObstacleType type,
                                                                     engine::Random& random) const {
    std::vector<const ObstaclePreset*> matching;
    for (const ObstaclePreset& preset : presets) {
        if (preset.type == type)
            matching.push_back(&preset);
    }
    // Checked before the draw, so a type without presets leaves the random generator untouched.
    if (matching.empty())
        throw EmptySequenceError();
    const int drawn = random.Range(0, static_cast<int>(matching.size()));
    return engine::Resources::LoadTemplate(matching[static_cast<size_t>(drawn)]->preset);
}

}  // namespace game::bowhold
