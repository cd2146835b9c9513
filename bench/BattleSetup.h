#pragma once

#include "game/bowhold/installer/Registration.h"

namespace bench {

/// The enemy types of the battle benchmarks, in the order their ranks repeat them.
inline constexpr const char* kEnemyTypes[] = {"EnemyMelee", "EnemyShield", "EnemyMelee",
                                              "EnemyHeavy", "EnemyArcher"};

/// Registers every component a unit, arrow or castle template and the test battle name.
inline void RegisterBattleComponents() {
    game::bowhold::RegisterBattleComponents();
}

}  // namespace bench
