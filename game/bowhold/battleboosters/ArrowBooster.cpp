/*
 * Loads a special arrow when the booster is used and ties both cooldown and blocking to the next
 * release, reported by the player input's OnEnd. Initialize must run first, or the use of other
 * arrow boosters goes unnoticed.
 */
#include "game/bowhold/battleboosters/ArrowBooster.h"

#include <algorithm>

#include "engine/di/SignalBus.h"
#include "game/bowhold/battleboosters/BoosterSignals.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"

namespace game::bowhold {

void ArrowBooster::Initialize() {
    // Without this the booster's own use would block it as well.
    std::erase(otherArrowBoosters_, Type());
    boosterUsed_ = SignalBus().Subscribe<BoosterUsed>(
        [this](const BoosterUsed& used) { OnOtherUsed(used.BoosterType); });
}

void ArrowBooster::Execute() {
    Booster::Execute();
    // The release shoots the loaded arrow first (the shooting control listens from before),
    // then the cooldown starts.
    shotAfterUse_ = playerInput_->OnEnd.Subscribe([this] {
        // Dropping the subscription makes this fire once; otherwise every later release would
        // invoke OnActivate again.
        shotAfterUse_.Reset();
        OnActivate().Invoke();
    });
    arrowsTypeProvider_->SetArrowType(ArrowType());
}

void ArrowBooster::OnOtherUsed(configs::BoosterType type) {
    if (std::find(otherArrowBoosters_.begin(), otherArrowBoosters_.end(), type) ==
        otherArrowBoosters_.end())
        return;
    SetIsBlocked(true);
    OnIsBlockedChanged().Invoke();
    shotWhileBlocked_ = playerInput_->OnEnd.Subscribe([this] {
        shotWhileBlocked_.Reset();
        SetIsBlocked(false);
        OnIsBlockedChanged().Invoke();
    });
}

}  // namespace game::bowhold
