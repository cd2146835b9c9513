#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gameplay/talvo/damage/AttackInfo.h"
#include "gameplay/talvo/damage/AttackModifier.h"

namespace talvo::damage {

/// One hit, built per hit and handed over whole: the receiver takes its modifiers.
struct Attack {
    /// The instant part; absent only in attacks built by hand.
    std::optional<talvo::damage::InitialAttack> InitialAttack;
    /// In the order they were added; each keeps its concrete class.
    std::vector<std::unique_ptr<AttackModifier>> Modifiers;

    /// Appends at the end.
    void Add(std::unique_ptr<AttackModifier> modifier) { Modifiers.push_back(std::move(modifier)); }
};

}  // namespace talvo::damage
