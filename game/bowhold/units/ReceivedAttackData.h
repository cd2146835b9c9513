#pragma once

#include "gameplay/talvo/damage/AttackInfo.h"

namespace game::bowhold {

/// One hit that took health: the instant part of an attack or one delayed hit or tick, as
/// `isInitialAttack` says (the other member stays empty).
struct ReceivedAttackData {
    ReceivedAttackData() = default;
    ReceivedAttackData(const talvo::damage::InitialAttack& attack, bool isDeath)
        : initialAttack(attack), isInitialAttack(true), isDeathAttack(isDeath) {}
    ReceivedAttackData(const talvo::damage::PostAttack& attack, bool isDeath)
        : postAttack(attack), isInitialAttack(false), isDeathAttack(isDeath) {}

    talvo::damage::InitialAttack initialAttack;
    talvo::damage::PostAttack postAttack;
    bool isInitialAttack = false;
    bool isDeathAttack = false;
};

}  // namespace game::bowhold
