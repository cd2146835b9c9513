#pragma once

namespace game::levelbased {

/// Makes the level components (`Area`, the two level parents) known to templates and scenes,
/// and the level save records known to the saves module.
void RegisterLevelComponents();

}  // namespace game::levelbased
