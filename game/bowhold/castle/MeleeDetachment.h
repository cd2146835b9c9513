#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/UnitsSpawner.h"

namespace game::bowhold {

class Unit;

/// Defenders that sally out in front of the gate: spawned all at once, they fight for the
/// player and are enemies' targets while they live.
class MeleeDetachment : public engine::Component {
public:
    engine::Handle<UnitsSpawner> unitsSpawner;

    void Inject(std::shared_ptr<TargetsProvider> targetsProvider) {
        targetsProvider_ = std::move(targetsProvider);
    }

    /// Spawns a unit at every slot, sides them with the player against bots and neutrals and
    /// registers them as targets until they die. Returns them in slot order, for whoever
    /// directs them. Nothing happens without a spawner.
    std::vector<Unit*> SpawnUnits();

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitsSpawner", &MeleeDetachment::unitsSpawner);
    }

private:
    std::shared_ptr<TargetsProvider> targetsProvider_;
    std::vector<engine::Subscription> deaths_;
};

}  // namespace game::bowhold
