/*
 * Spawns the enemies, makes them known as targets and turns their deaths into signals. Inject must
 * come before SpawnUnits, which fills the unit list and the alive count that OnUnitDied then works
 * from.
 */
#include "game/bowhold/battlefield/EnemiesParent.h"

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/EnemyWavesLayout.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/IAttackReceiver.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitPlaceholder.h"

namespace game::bowhold {

void EnemiesParent::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<TargetsProvider> targetsProvider) {
    signalBus_ = std::move(signalBus);
    targetsProvider_ = std::move(targetsProvider);
}

void EnemiesParent::SpawnUnits() {
    // The layout replaces the spawner's placeholders, so it has to run before SpawnAll reads them.
    if (auto* layout = GetGameObject().GetComponent<EnemyWavesLayout>())
        layout->LayOut(*unitsSpawner);
    std::vector<Unit*> spawned = unitsSpawner->SpawnAll();
    units_.assign(spawned.begin(), spawned.end());
    // Subscriptions from an earlier spawn hold indices into the old list and must not outlive it.
    deaths_.clear();
    for (Unit* unit : spawned) {
        unit->targetOwner = TargetOwner::Bot;
        unit->toAttack = TargetOwner::Player | TargetOwner::Neutral;
        targetsProvider_->Add(*unit);
    }
    aliveUnitsAmount_ = static_cast<int32_t>(units_.size());
    for (size_t i = 0; i < spawned.size(); ++i) {
        // Captures the index, not the pointer, so the handle can tell if the unit is gone.
        if (IAttackReceiver* receiver = spawned[i]->UnitAttackReceiver())
            deaths_.push_back(receiver->OnDeath().Subscribe([this, i] { OnUnitDied(i); }));
    }
}

void EnemiesParent::OnUnitDied(size_t index) {
    Unit* unit = units_[index].Get();
    if (unit != nullptr)
        targetsProvider_->Remove(*unit);
    const auto count = static_cast<float>(units_.size());
    // Takes the count before this death: with 4 enemies, the second death sees 3 and reports (4 -
    // 3 + 1) / 4 = 0.5.
    const int32_t before = aliveUnitsAmount_--;
    signalBus_->Fire(LevelProgressChanged{(count - static_cast<float>(before) + 1.0f) / count});
    const UnitPlaceholder* placeholder =
        unit != nullptr ? unit->GetGameObject().GetComponentInParent<UnitPlaceholder>(true) : nullptr;
    signalBus_->Fire(EnemyDied{placeholder != nullptr ? placeholder->unitType : ""});
    // Comes last, so listeners have the full progress and the final EnemyDied before the field is
    // reported cleared.
    if (aliveUnitsAmount_ == 0)
        onUnitsCleared_.Invoke();
}

}  // namespace game::bowhold
