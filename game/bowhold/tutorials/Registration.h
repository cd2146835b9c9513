#pragma once

namespace game::bowhold {

/// Registers the tutorials' component types; idempotent.
void RegisterTutorialComponents();

}  // namespace game::bowhold
