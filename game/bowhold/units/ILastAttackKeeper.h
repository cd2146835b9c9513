#pragma once

namespace game::bowhold {

struct ReceivedAttackData;

/// Keeps the last hit that took health, for the views of a unit's death.
class ILastAttackKeeper {
public:
    virtual ~ILastAttackKeeper() = default;
    virtual const ReceivedAttackData& LastHandledAttack() const = 0;
};

}  // namespace game::bowhold
