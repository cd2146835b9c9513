#pragma once

#include "engine/core/Event.h"
#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

/// One battle button's effect. Created per button; it ends every subscription it holds when
/// it is destroyed.
class IBooster {
public:
    virtual ~IBooster() = default;

    /// Called once, after injection.
    virtual void Initialize() = 0;
    virtual configs::BoosterType Type() const = 0;
    /// Spends one booster of the kind and starts its effect.
    virtual void Execute() = 0;

    /// While blocked the button cannot be used (another special arrow is loaded).
    virtual bool IsBlocked() const = 0;
    virtual void SetIsBlocked(bool value) = 0;
    /// Fired whenever the blocked flag may have changed.
    virtual engine::Event<>& OnIsBlockedChanged() = 0;
    /// Fired when the effect has taken hold: the button's cooldown starts.
    virtual engine::Event<>& OnActivate() = 0;
};

}  // namespace game::bowhold
