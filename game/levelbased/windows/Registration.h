#pragma once

namespace game::levelbased {

/// Registers the level windows under their class names.
void RegisterLevelWindowComponents();

}  // namespace game::levelbased
