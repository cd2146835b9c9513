#pragma once

namespace game::bowhold {

/// Registers the obstacle components (presets, defences, mines) for templates.
void RegisterObstacleComponents();

}  // namespace game::bowhold
