#pragma once

namespace game::bowhold {

/// Registers the weapon components (preview, arrows, shield) for templates.
void RegisterWeaponComponents();

}  // namespace game::bowhold
