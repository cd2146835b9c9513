#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/effects/EffectsMachine.h"
#include "game/bowhold/effects/EntityEffectsState.h"
#include "game/bowhold/effects/StateResolver.h"
#include "game/bowhold/units/UnitDefence.h"

namespace talvo::damage {
struct InitialAttack;
}

namespace game::bowhold {

/// Turns the tags of the non-lethal instant hits an enemy takes into statuses queued on its
/// effects machine; the last tag that maps to a status the enemy has wins.
class EnemyEffectsStarter : public engine::Component {
public:
    engine::Handle<UnitDefence> unitDefence;
    engine::Handle<EffectsMachine> effectsMachine;
    std::vector<engine::Handle<EntityEffectsState>> availableEffects;
    /// A resource path in templates. Required.
    std::shared_ptr<const StateResolver> stateResolver;
    engine::Handle<engine::Transform> runtimeStateParent;

    /// Queues the first available state named `effectStateId`; false when there is none.
    /// `fireUnsafe` changes nothing.
    bool TryFireEffectState(const std::string& effectStateId, bool fireUnsafe = false);
    /// Makes `effect` available and moves it under `runtimeStateParent`.
    void AddEffect(EntityEffectsState& effect);

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitDefence", &EnemyEffectsStarter::unitDefence, engine::Required{});
        f.Field("effectsMachine", &EnemyEffectsStarter::effectsMachine, engine::Required{});
        f.Field("availableEffects", &EnemyEffectsStarter::availableEffects, engine::Required{});
        f.Field("stateResolver", &EnemyEffectsStarter::stateResolver);
        f.Check("stateResolver", [](const EnemyEffectsStarter& starter) {
            return starter.stateResolver
                       ? std::nullopt
                       : std::optional<std::string>("is required: name a state resolver asset");
        });
        f.Field("runtimeStateParent", &EnemyEffectsStarter::runtimeStateParent);
    }

private:
    void OnInitialAttack(bool isDeath, const talvo::damage::InitialAttack& hit);
    EntityEffectsState* Find(const std::string& stateId) const;

    engine::Subscription hits_;
};

}  // namespace game::bowhold
