/*
 * Implements the steps that put a level's castle, targets and enemies in place. Each step that
 * needs the level view asks the provider for it when it runs, so a step holds no view from an
 * earlier level. The castle has to be built before it can become a target, and old targets have to
 * be dropped before the new castle target is added. A missing part ends the step with an exception
 * that names it.
 */
#include "game/levelbased/installer/BattleLevelCommands.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/CastleSectionsObserver.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/levelbased/installer/CastleTarget.h"

namespace game::levelbased {

namespace {

bowhold::LevelView& RequireLevelView(const bowhold::ILevelViewProvider& provider) {
    if (bowhold::LevelView* view = provider.Level())
        return *view;
    throw std::runtime_error("No level view is in place: the level's content was not prepared");
}

bowhold::CastleDefence& RequireCastleDefence(const bowhold::LevelView& view) {
    bowhold::Castle* castle = view.Castle();
    if (castle == nullptr)
        throw std::runtime_error("The level's castle was not built before it became a target");
    if (bowhold::CastleDefence* defence = castle->Defence.Get())
        return *defence;
    throw std::runtime_error("The level's castle has no defence to take the enemies' hits");
}

}  // namespace

void InitCastleCommand::ExecuteSync() {
    bowhold::LevelView& view = RequireLevelView(*levelViewProvider_);
    view.CreateCastle();
    bowhold::Castle* castle = view.Castle();
    // Both checks come before the observer is touched, so a castle without an aimer leaves the
    // observer's previous state as it was.
    if (castle == nullptr)
        throw std::runtime_error("The level view built no castle");
    auto* aimer = castle->GetGameObject().GetComponent<bowhold::CameraAimer>();
    if (aimer == nullptr)
        throw std::runtime_error("The level's castle has no camera aimer for the home view");
    sectionsObserver_->Init(*castle, *aimer);
}

void InitializeTargetProviderCommand::ExecuteSync() {
    targets_->Initialize();
}

engine::Task<void> CreateUnitsCommand::Execute() {
    // Nothing is awaited: the units are created in one go, and the co_return only makes this a
    // coroutine.
    RequireLevelView(*levelViewProvider_).CreateUnits();
    co_return;
}

void ProvideCastleTargetCommand::ExecuteSync() {
    bowhold::LevelView& view = RequireLevelView(*levelViewProvider_);
    bowhold::CastleDefence& defence = RequireCastleDefence(view);
    bowhold::EnemiesParent* enemiesParent = view.EnemiesParent();
    if (enemiesParent == nullptr)
        throw std::runtime_error("The level view has no enemies parent to face the castle");
    engine::Vec3 enemies = enemiesParent->GetTransform().Position();
    // Needs no null check, because RequireCastleDefence has already thrown when the view has no
    // castle.
    engine::GameObject& castle = view.Castle()->GetGameObject();
    auto* target = castle.GetComponent<CastleTarget>();
    if (target == nullptr)
        target = castle.AddComponent<CastleTarget>();
    else
        targets_->Remove(*target);
    // The point is computed once, here, and does not follow later changes of the bounds. For
    // axis-aligned bounds from z 0 to 4 and an enemies parent at z 20, its z is 4.
    target->Set(bowhold::AttackTarget(
        engine::Handle<talvo::damage::AttackReceiver>(defence.Receiver()),
        bowhold::TargetOwner::Player, defence.CurrentBounds().ClosestPoint(enemies)));
    // A reused component was removed above before its values changed, so on both paths this adds a
    // target that already carries the new values.
    targets_->Add(*target);
}

}  // namespace game::levelbased
