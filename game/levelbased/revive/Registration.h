#pragma once

namespace game::levelbased {

/// Registers the revive window for templates.
void RegisterReviveComponents();

}  // namespace game::levelbased
