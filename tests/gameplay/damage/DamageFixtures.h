#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/talvo/damage/AttackModifierType.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/IAffectTarget.h"

namespace damagetest {

/// A target that notes every hit ("initial 20", "Burning 5") and announces itself available
/// before its first frame, as the program's targets do.
class RecordingTarget : public engine::Component, public talvo::damage::IAffectTarget {
public:
    engine::Event<bool>& OnAvailabilityChanged() override { return availability; }
    bool IsAffectable() const override { return true; }
    void InitialAffectWith(const talvo::damage::InitialAttack& attack) override {
        hits.push_back("initial " + std::to_string(attack.Damage));
    }
    void SingleAffectWith(const talvo::damage::PostAttack& attack) override {
        hits.push_back(ToString(attack.Type) + " " + std::to_string(attack.Damage));
        if (onTick)
            onTick(attack);
    }
    void Start() override { availability.Invoke(true); }

    std::vector<std::string> Take() { return std::exchange(hits, {}); }

    engine::Event<bool> availability;
    std::vector<std::string> hits;
    /// Runs after a tick is noted.
    std::function<void(const talvo::damage::PostAttack&)> onTick;
};

/// An engine with one target object: a `RecordingTarget` and an `AttackReceiver`, which is
/// active from the first frame on.
class ReceiverTest : public enginetest::ManualEngineTest {
protected:
    ReceiverTest() {
        object = world.CreateObject("Goblin");
        object->SetActive(false);
        target = object->AddComponent<RecordingTarget>();
        receiver = object->AddComponent<talvo::damage::AttackReceiver>();
        object->SetActive(true);
    }

    /// Frames of 0.25 s, a fraction exact in binary, so tick times add up exactly.
    void Quarters(int count) { Frames(count, 0.25); }

    engine::GameObject* object = nullptr;
    RecordingTarget* target = nullptr;
    talvo::damage::AttackReceiver* receiver = nullptr;
};

}  // namespace damagetest
