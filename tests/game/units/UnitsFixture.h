#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/animation/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/units/AttackerSettings.h"
#include "game/bowhold/units/ForwardMovement.h"
#include "game/bowhold/units/Registration.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/units/UnitRoot.h"
#include "game/bowhold/unitviews/Registration.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowFactory.h"
#include "game/bowhold/weapons/Registration.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/player/Registration.h"

namespace unitstest {

/// The parts of a unit that take hits, on one object.
struct DefenceParts {
    engine::GameObject* object = nullptr;
    talvo::damage::DamageHandler* health = nullptr;
    talvo::damage::AttackReceiver* receiver = nullptr;
    game::bowhold::UnitDefence* defence = nullptr;
};

/// An attack set of `damage` instant damage and `distance` reach.
inline game::bowhold::UnitAttack Attack(std::string id, float distance, int damage) {
    game::bowhold::UnitAttack attack;
    attack.Id = std::move(id);
    attack.Distance = distance;
    attack.Setup.initialDamage = damage;
    return attack;
}

inline std::shared_ptr<const game::bowhold::AttackerSettings> Settings(
    std::vector<game::bowhold::UnitAttack> sets, float cooldown = 1.0f) {
    auto settings = std::make_shared<game::bowhold::AttackerSettings>();
    settings->cooldownDuration = cooldown;
    settings->AttackSets = std::move(sets);
    return settings;
}

/// A unit cube drawn at `object`, scaled by the object's transform.
inline void AddBox(engine::GameObject& object) {
    object.AddComponent<engine::MeshRenderer>()->SetMesh(engine::Mesh::Box());
}

/// The parts of a fighting unit, on one object.
struct FighterParts : DefenceParts {
    game::bowhold::MeleeUnit* unit = nullptr;
    game::bowhold::ForwardMovement* movement = nullptr;
    game::bowhold::UnitAttacker* attacker = nullptr;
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

    /// A new component of type T on a child object of `parent` named `name`.
    template <typename T>
    T* AddChildPart(engine::GameObject& parent, const std::string& name) {
        return world.CreateObject(name, &parent.GetTransform())->AddComponent<T>();
    }

    /// A melee unit (health 100) at the root of its unit with a box body, a forward movement and an
    /// attacker of `settings`; awake, started from the next frame on.
    FighterParts MakeFighter(std::shared_ptr<const game::bowhold::AttackerSettings> settings,
                             const std::string& name = "Knight") {
        FighterParts parts;
        static_cast<DefenceParts&>(parts) = MakeDefence(100, name);
        parts.object->SetActive(false);
        AddBox(*parts.object);
        parts.object->AddComponent<game::bowhold::UnitRoot>();
        parts.movement = parts.object->AddComponent<game::bowhold::ForwardMovement>();
        parts.attacker = parts.object->AddComponent<game::bowhold::UnitAttacker>();
        parts.attacker->attackSettings = std::move(settings);
        parts.unit = parts.object->AddComponent<game::bowhold::MeleeUnit>();
        parts.object->SetActive(true);
        return parts;
    }
};

/// Units with every component a unit template may name registered, reading assets from
/// tests/data, in a physics world without gravity (pushed bodies keep the velocity given).
/// Makes the test arrow (tests/data Units/TestArrow) under the parent it is given.
class TestArrowFactory : public game::bowhold::IArrowFactory {
public:
    game::bowhold::Arrow& Create(engine::Transform& parent) override {
        engine::GameObject* arrow = engine::Resources::LoadTemplate("Units/TestArrow")
                                        ->Instantiate(parent.GetGameObject().GetWorld(), &parent);
        return *arrow->GetComponent<game::bowhold::Arrow>();
    }
};

class UnitAssetsTest : public UnitsTest {
protected:
    UnitAssetsTest() : previousRoot_(engine::Resources::Root()) {
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        engine::RegisterAnimationComponents();
        talvo::damage::RegisterDamageComponents();
        talvo::player::RegisterPlayerComponents();
        game::bowhold::RegisterWeaponComponents();
        game::bowhold::RegisterUnitViewComponents();
        engine::Resources::SetRoot(BOWHOLD_TEST_ASSETS);
        physics.SetGravity(engine::Vec3{0.0f});
    }
    ~UnitAssetsTest() override { engine::Resources::SetRoot(previousRoot_); }

    engine::PhysicsWorld physics{engine};

private:
    std::string previousRoot_;
};

}  // namespace unitstest
