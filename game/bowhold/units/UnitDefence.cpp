/*
 * Turns incoming hits into health loss, a record of the last hit that counted, and events. Both
 * kinds of hit go through Handle, but only an initial attack is announced to listeners.
 */
#include "game/bowhold/units/UnitDefence.h"

#include "engine/core/GameObject.h"

namespace game::bowhold {

void UnitDefence::Awake() {
    if (!receiver)
        receiver = GetComponent<talvo::damage::AttackReceiver>();
    if (!damageHandler)
        damageHandler = GetComponent<talvo::damage::DamageHandler>();
}

void UnitDefence::Start() {
    // Tells listeners already subscribed the starting state, before any hit changes it.
    onAvailabilityChanged_.Invoke(isAlive_);
}

template <typename Hit>
bool UnitDefence::Handle(const Hit& hit, bool& isDeath) {
    talvo::damage::DamageHandler* health = damageHandler.Get();
    if (health == nullptr || !health->HandleDamage(hit.Damage))
        return false;
    isDeath = health->CurrentHealth() == 0;
    // The death events run before the record below is replaced, so their listeners still read the
    // previous hit.
    if (isDeath)
        MarkDead();
    lastHandledAttack_ = ReceivedAttackData(hit, isDeath);
    return true;
}

void UnitDefence::InitialAffectWith(const talvo::damage::InitialAttack& attack) {
    bool isDeath = false;
    if (Handle(attack, isDeath))
        onInitialAttackReceived_.Invoke(isDeath, attack);
}

void UnitDefence::SingleAffectWith(const talvo::damage::PostAttack& attack) {
    bool isDeath = false;
    Handle(attack, isDeath);
}

void UnitDefence::MarkDead() {
    isAlive_ = false;
    onDeath_.Invoke();
    onAvailabilityChanged_.Invoke(false);
}

}  // namespace game::bowhold
