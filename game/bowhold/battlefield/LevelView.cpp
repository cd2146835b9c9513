/*
 * Translates battle events into level signals: the death of the castle's defence fires
 * LevelFailing, and the clearing of the enemies fires LevelCompleting. The signal bus must be
 * injected before either can happen.
 */
#include "game/bowhold/battlefield/LevelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/LooseObjects.h"
#include "engine/di/SignalBus.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleBuilder.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {

void LevelView::Awake() {
    // Added only when the area does not already carry a holder, so it never gets a second one
    // here.
    if (GetGameObject().GetComponent<engine::LooseObjectsHolder>() == nullptr)
        GetGameObject().AddComponent<engine::LooseObjectsHolder>();
}

void LevelView::CreateCastle() {
    WatchCastle(castleBuilder->InitCastle());
}

// The castle's Defence must already be set, because its death event is subscribed to at once.
void LevelView::WatchCastle(game::bowhold::Castle& castle) {
    castle_ = &castle;
    castleDeath_ = castle.Defence->OnDeath().Subscribe(
        [this] { signalBus_->FireWithInterfaces(levelbased::LevelFailing{}); });
}

void LevelView::CreateUnits() {
    enemiesParent->SpawnUnits();
    unitsCleared_ = enemiesParent->OnUnitsCleared().Subscribe(
        [this] { signalBus_->FireWithInterfaces(levelbased::LevelCompleting{}); });
}

}  // namespace game::bowhold
