#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/bowhold/units/IAttackReceiver.h"
#include "game/bowhold/units/ILastAttackKeeper.h"
#include "game/bowhold/units/ReceivedAttackData.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"
#include "gameplay/talvo/damage/IAffectTarget.h"

namespace game::bowhold {

/// The defence of a unit: passes every hit to the unit's health, and on the hit that empties
/// it marks the unit dead, once. The references default to the components on its own object.
class UnitDefence : public engine::Component,
                    public IAttackReceiver,
                    public talvo::damage::IAffectTarget,
                    public ILastAttackKeeper {
public:
    /// The unit's damage receiver ("Receiver" in templates).
    engine::Handle<talvo::damage::AttackReceiver> receiver;
    engine::Handle<talvo::damage::DamageHandler> damageHandler;

    talvo::damage::AttackReceiver* Receiver() const override { return receiver.Get(); }
    bool IsAlive() const override { return isAlive_; }
    engine::Event<>& OnDeath() override { return onDeath_; }
    engine::Event<bool>& OnAvailabilityChanged() override { return onAvailabilityChanged_; }
    /// Fired after a hit that took health, with whether it killed (after the death notices).
    engine::Event<bool, const talvo::damage::InitialAttack&>& OnInitialAttackReceived() {
        return onInitialAttackReceived_;
    }
    const ReceivedAttackData& LastHandledAttack() const override { return lastHandledAttack_; }

    bool IsAffectable() const override { return isAlive_; }
    void InitialAffectWith(const talvo::damage::InitialAttack& attack) override;
    void SingleAffectWith(const talvo::damage::PostAttack& attack) override;

    void Awake() override;
    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("Receiver", &UnitDefence::receiver);
        f.Field("damageHandler", &UnitDefence::damageHandler);
    }

private:
    /// Passes the damage on; returns whether health was taken, and whether it killed.
    template <typename Hit>
    bool Handle(const Hit& hit, bool& isDeath);
    void MarkDead();

    bool isAlive_ = true;
    engine::Event<> onDeath_;
    engine::Event<bool> onAvailabilityChanged_;
    engine::Event<bool, const talvo::damage::InitialAttack&> onInitialAttackReceived_;
    ReceivedAttackData lastHandledAttack_;
};

}  // namespace game::bowhold
