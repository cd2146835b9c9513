#pragma once

namespace game::bowhold {

/// Registers the unit components for templates.
void RegisterUnitComponents();

}  // namespace game::bowhold
