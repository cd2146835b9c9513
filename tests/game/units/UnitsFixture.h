#pragma once

#include <string>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/bowhold/units/Registration.h"
#include "game/bowhold/units/UnitDefence.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace unitstest {

/// The parts of a unit that take hits, on one object.
struct DefenceParts {
    engine::GameObject* object = nullptr;
    talvo::damage::DamageHandler* health = nullptr;
    talvo::damage::AttackReceiver* receiver = nullptr;
    game::bowhold::UnitDefence* defence = nullptr;
};

/// A manual engine with the unit components registered.
class UnitsTest : public enginetest::ManualEngineTest {
protected:
    UnitsTest() { game::bowhold::RegisterUnitComponents(); }

    /// Health, receiver and defence on a new object (under `parent` when given); the defence
    /// finds the other two itself. Available from the next frame on.
    DefenceParts MakeDefence(int maxHealth, const std::string& name = "Goblin",
                             engine::Transform* parent = nullptr) {
        DefenceParts parts;
        parts.object = world.CreateObject(name, parent);
        parts.object->SetActive(false);
        parts.health = parts.object->AddComponent<talvo::damage::DamageHandler>();
        parts.health->maxHealth = maxHealth;
        parts.receiver = parts.object->AddComponent<talvo::damage::AttackReceiver>();
        parts.defence = parts.object->AddComponent<game::bowhold::UnitDefence>();
        parts.object->SetActive(true);
        return parts;
    }
};

}  // namespace unitstest
