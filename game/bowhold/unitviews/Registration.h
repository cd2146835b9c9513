#pragma once

namespace game::bowhold {

/// Registers the unit view components (animators, ragdoll breaker, slices) for templates.
void RegisterUnitViewComponents();

}  // namespace game::bowhold
