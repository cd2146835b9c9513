/*
 * Creates an obstacle in two steps: the provider draws a template for the type, then the injecting
 * factory instantiates it under the parent. A failed draw throws before anything is instantiated.
 */
#include "game/bowhold/obstacles/ObstaclePresetFactory.h"

#include "engine/core/Engine.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "game/bowhold/obstacles/ObstaclesPresetProvider.h"
#include "game/bowhold/obstacles/ObstaclesPresetView.h"

namespace game::bowhold {

void ObstaclePresetFactory::Inject(
    std::shared_ptr<corvane::core::InjectingTemplateFactory> templates,
    std::shared_ptr<ObstaclesPresetProvider> presets) {
    templates_ = std::move(templates);
    presets_ = std::move(presets);
}

ObstaclesPresetView& ObstaclePresetFactory::Create(engine::Transform& parent, ObstacleType type) {
    // Held in a local shared pointer, so the template stays alive while it is instantiated.
    auto preset = presets_->Get(type, engine::Engine::Get().GetRandom());
    return templates_->Instantiate<ObstaclesPresetView>(*preset, parent);
}

}  // namespace game::bowhold
