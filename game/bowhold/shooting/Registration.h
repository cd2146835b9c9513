#pragma once

namespace game::bowhold {

/// Registers the bow's component types and the scene's layer matrix for templates.
void RegisterShootingComponents();

}  // namespace game::bowhold
