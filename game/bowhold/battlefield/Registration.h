#pragma once

namespace game::bowhold {

/// Registers the battlefield components for templates.
void RegisterBattlefieldComponents();

}  // namespace game::bowhold
