#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"
#include "game/bowhold/obstacles/IObstaclePresetFactory.h"

namespace corvane::core {
class InjectingTemplateFactory;
}

namespace game::bowhold {

struct ObstaclesPresetProvider;

/// Builds the presets of `ObstaclesPresetProvider`, drawing among those of a type on the
/// engine's random generator.
class ObstaclePresetFactory : public IObstaclePresetFactory {
public:
    using Interfaces = engine::InterfaceList<IObstaclePresetFactory>;

    void Inject(std::shared_ptr<corvane::core::InjectingTemplateFactory> templates,
                std::shared_ptr<ObstaclesPresetProvider> presets);
    /// Also throws `ResourceError` when the template is missing or has no
    /// `ObstaclesPresetView` on its root (nothing is left behind then).
    ObstaclesPresetView& Create(engine::Transform& parent, ObstacleType type) override;

private:
    std::shared_ptr<corvane::core::InjectingTemplateFactory> templates_;
    std::shared_ptr<ObstaclesPresetProvider> presets_;
};

}  // namespace game::bowhold
