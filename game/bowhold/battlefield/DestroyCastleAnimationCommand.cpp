/*
 * Resolves the level view and then its castle, throwing before any effect has started if either is
 * absent, and then sets off the stones and the archers one after the other.
 */
#include "game/bowhold/battlefield/DestroyCastleAnimationCommand.h"

#include <stdexcept>

#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDamageView.h"
#include "game/bowhold/castle/RangeUnitsDetachment.h"

namespace game::bowhold {

void DestroyCastleAnimationCommand::ExecuteSync() {
    LevelView* level = levelViewProvider_->Level();
    if (level == nullptr)
        throw std::runtime_error("No level view to destroy the castle of");
    game::bowhold::Castle* castle = level->Castle();
    if (castle == nullptr)
        throw std::runtime_error("The level view has no castle to destroy");
    const engine::Vec3 center = castle->GetTransform().Position();
    // The damage view and the archers are each optional: a castle without one still plays the
    // other.
    if (CastleDamageView* view = castle->DamageView())
        view->ThrowAll();
    if (RangeUnitsDetachment* archers = castle->RangeUnitsDetachment.Get())
        archers->FinalExplosion(center);
}

}  // namespace game::bowhold
