#pragma once

namespace game::bowhold {

/// Registers the enemy status effect components for templates.
void RegisterEffectComponents();

}  // namespace game::bowhold
