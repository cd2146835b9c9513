#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"
#include "game/bowhold/obstacles/ObstacleType.h"

namespace engine {
class Random;
class Template;
}  // namespace engine

namespace game::bowhold {

/// One obstacle template and the booster kind it is placed by.
struct ObstaclePreset {
    /// Resource path of a template whose root carries an `ObstaclesPresetView`.
    std::string preset;
    ObstacleType type = ObstacleType::None;

    template <typename F>
    static void Describe(F& f) {
        f.Field("preset", &ObstaclePreset::preset, engine::NotEmpty{});
        f.Field("type", &ObstaclePreset::type, engine::KnownEnum{"obstacle type"});
    }
};

/// The obstacle templates (asset "Settings/ObstaclesPresetProvider"), any number per type.
struct ObstaclesPresetProvider {
    std::vector<ObstaclePreset> presets;

    /// The template of a preset of `type` drawn uniformly from those there are. Throws
    /// `EmptySequenceError` when there is none, `ResourceError` when the drawn template is
    /// missing.
    std::shared_ptr<const engine::Template> Get(ObstacleType type, engine::Random& random) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("presets", &ObstaclesPresetProvider::presets);
    }
};

}  // namespace game::bowhold
