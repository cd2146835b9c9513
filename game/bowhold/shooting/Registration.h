#pragma once

namespace game::bowhold {

/// Registers the bow's component types for templates.
void RegisterShootingComponents();

}  // namespace game::bowhold
