#pragma once

namespace game::bowhold {

/// Registers the battle buttons' and the booster panel's components under their class names.
void RegisterBattleBoosterComponents();

}  // namespace game::bowhold
