#pragma once

#include "engine/animation/Registration.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "framework/corvane/core/Registration.h"
#include "game/bowhold/castle/Registration.h"
#include "game/bowhold/effects/Registration.h"
#include "game/bowhold/testbattle/Registration.h"
#include "game/bowhold/units/Registration.h"
#include "game/bowhold/unitviews/Registration.h"
#include "game/bowhold/weapons/Registration.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/player/Registration.h"
#include "gameplay/talvo/statemachine/Registration.h"

namespace bench {

/// The enemy types of the battle benchmarks, in the order their ranks repeat them.
inline constexpr const char* kEnemyTypes[] = {"EnemyMelee", "EnemyShield", "EnemyMelee",
                                              "EnemyHeavy", "EnemyArcher"};

/// Registers every component a unit, arrow or castle template and the test battle name, once.
inline void RegisterBattleComponents() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimationComponents();
    corvane::core::RegisterCoreComponents();
    talvo::damage::RegisterDamageComponents();
    talvo::statemachine::RegisterStateMachineComponents();
    talvo::player::RegisterPlayerComponents();
    game::bowhold::RegisterWeaponComponents();
    game::bowhold::RegisterUnitComponents();
    game::bowhold::RegisterUnitViewComponents();
    game::bowhold::RegisterEffectComponents();
    game::bowhold::RegisterTestBattleComponents();
    game::bowhold::RegisterCastleComponents();
}

}  // namespace bench
