#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "game/bowhold/castle/IPlayerUnitsDirector.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/UnitsSpawner.h"

namespace game::bowhold {

class Unit;

/// Defenders that sally out in front of the gate: spawned all at once, they fight for the
/// player, are directed against the enemies and are enemies' targets while they live.
class MeleeDetachment : public engine::Component {
public:
    engine::Handle<UnitsSpawner> unitsSpawner;

    /// Without a director (a castle outside a battle) the defenders only stand and wait.
    void Inject(engine::Optional<IPlayerUnitsDirector> director,
                std::shared_ptr<TargetsProvider> targetsProvider) {
        director_ = std::move(director.value);
        targetsProvider_ = std::move(targetsProvider);
    }

    /// Spawns a unit at every slot, sides them with the player against bots and neutrals,
    /// registers them as targets until they die and hands them to the director. Returns them
    /// in slot order. Nothing happens without a spawner.
    std::vector<Unit*> SpawnUnits();

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitsSpawner", &MeleeDetachment::unitsSpawner);
    }

private:
    void Enlist(Unit& unit);

    std::shared_ptr<IPlayerUnitsDirector> director_;
    std::shared_ptr<TargetsProvider> targetsProvider_;
    std::vector<engine::Subscription> deaths_;
};

}  // namespace game::bowhold
