/*
 * Links an enemy's damage to its effects machine. Awake subscribes to the defence's initial
 * attacks; the tags of a non-lethal one are resolved to state ids and looked up among the
 * available states. A match is only written to the machine's `enqueuedState`, so entering it is
 * left to the machine.
 */
#include "game/bowhold/effects/EnemyEffectsStarter.h"

#include "engine/core/GameObject.h"
#include "gameplay/talvo/damage/AttackInfo.h"

namespace game::bowhold {

void EnemyEffectsStarter::Awake() {
    if (UnitDefence* defence = unitDefence.Get())
        hits_ = defence->OnInitialAttackReceived().Subscribe(
            [this](bool isDeath, const talvo::damage::InitialAttack& hit) {
                OnInitialAttack(isDeath, hit);
            });
}

void EnemyEffectsStarter::OnInitialAttack(bool isDeath, const talvo::damage::InitialAttack& hit) {
    if (isDeath || stateResolver == nullptr)
        return;
    // If tags A and B map to two available states, B overwrites A in the queue; a later tag whose
    // state is not available leaves A queued.
    for (talvo::damage::AttackModifierType tag : hit.ModifierTypes()) {
        if (std::optional<std::string> id = stateResolver->Get(tag))
            TryFireEffectState(*id);
    }
}

bool EnemyEffectsStarter::TryFireEffectState(const std::string& effectStateId, bool) {
    EntityEffectsState* state = Find(effectStateId);
    EffectsMachine* machine = effectsMachine.Get();
    if (state == nullptr || machine == nullptr)
        return false;
    machine->enqueuedState = state;
    return true;
}

void EnemyEffectsStarter::AddEffect(EntityEffectsState& effect) {
    availableEffects.emplace_back(&effect);
    effect.GetTransform().SetParent(runtimeStateParent.Get());
}

EntityEffectsState* EnemyEffectsStarter::Find(const std::string& stateId) const {
    for (const auto& state : availableEffects) {
        if (state && state->StateId() == stateId)
            return state.Get();
    }
    return nullptr;
}

}  // namespace game::bowhold
