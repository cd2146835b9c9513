#pragma once

namespace game::bowhold {

/// Registers the test battle's components for templates.
void RegisterTestBattleComponents();

}  // namespace game::bowhold
