#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "gameplay/talvo/damage/IAffectTarget.h"

namespace talvo::damage {

/// A target for test scenes: always affectable, logs every hit it takes.
class DummyAffectTarget : public engine::Component, public IAffectTarget {
public:
    engine::Event<bool>& OnAvailabilityChanged() override { return onAvailabilityChanged_; }
    bool IsAffectable() const override { return true; }
    void InitialAffectWith(const InitialAttack& attack) override;
    void SingleAffectWith(const PostAttack& attack) override;

    void Start() override;

private:
    engine::Event<bool> onAvailabilityChanged_;
};

}  // namespace talvo::damage
