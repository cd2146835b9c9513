#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/units/UnitsSpawner.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class TargetsProvider;
class Unit;

/// Spawns the level's enemies, registers them as targets, counts their deaths and reports the
/// level's progress.
class EnemiesParent : public engine::Component {
public:
    engine::Handle<UnitsSpawner> unitsSpawner;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<TargetsProvider> targetsProvider);

    /// Spawns every placeholder of `unitsSpawner` (after the waves layout next to this
    /// component, if any, has placed them); each enemy is a `Bot` that attacks `Player` and
    /// `Neutral`.
    void SpawnUnits();

    /// The enemies spawned, in spawning order; dead ones stay in the list.
    const std::vector<engine::Handle<Unit>>& Units() const { return units_; }
    int32_t AliveUnitsAmount() const { return aliveUnitsAmount_; }
    /// Fired once, by the death that leaves no enemy alive.
    engine::Event<>& OnUnitsCleared() { return onUnitsCleared_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitsSpawner", &EnemiesParent::unitsSpawner, engine::Required{});
    }

private:
    void OnUnitDied(size_t index);

    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<TargetsProvider> targetsProvider_;
    std::vector<engine::Handle<Unit>> units_;
    std::vector<engine::Subscription> deaths_;
    int32_t aliveUnitsAmount_ = 0;
    engine::Event<> onUnitsCleared_;
};

}  // namespace game::bowhold
