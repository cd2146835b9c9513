#include "game/bowhold/testbattle/UnitsTestBattle.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace game::bowhold {

namespace {

/// How far short of its reach an enemy stops, so that it stands well inside it.
constexpr float kReachUsed = 0.7f;

bool Has(const std::vector<talvo::damage::AttackModifierType>& types,
         talvo::damage::AttackModifierType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// What killed a unit, from the hit its defence kept.
std::string DeathCause(const ReceivedAttackData& hit) {
    if (!hit.isInitialAttack)
        return "died of a " + Lower(talvo::damage::ToString(hit.postAttack.Type)) + " tick";
    if (Has(hit.initialAttack.Types, talvo::damage::AttackModifierType::Explosive))
        return "died in an explosion";
    return "died by an arrow";
}

UnitDefence* DefenceOf(const Unit& unit) {
    return dynamic_cast<UnitDefence*>(unit.UnitAttackReceiver());
}

}  // namespace

void UnitsTestBattle::Start() {
    if (auto* physics = engine::PhysicsWorld::Current()) {
        for (const LayerPair& pair : separateLayers)
            physics->SetLayersCollide(pair.a, pair.b, false);
    }
    for (Unit* unit : enemies->SpawnAll())
        Track(*unit);
    for (Unit* archer : archers->SpawnAll())
        archers_.emplace_back(archer);
    auto* health = wall->GetComponent<talvo::damage::DamageHandler>();
    if (health != nullptr) {
        wallDamage_ = health->OnDamageTaken().Subscribe(
            [this](talvo::damage::HandledDamageInfo) { Announce("the wall took damage"); });
    }
}

void UnitsTestBattle::Track(Unit& unit) {
    Fighter& fighter = fighters_.emplace_back();
    fighter.unit = &unit;
    fighter.type = unit.GetGameObject().GetName();
    if (UnitDefence* defence = DefenceOf(unit)) {
        const size_t index = fighters_.size() - 1;
        fighter.death = defence->OnDeath().Subscribe([this, index] { OnDeath(fighters_[index]); });
    }
}

void UnitsTestBattle::OnDeath(const Fighter& fighter) {
    if (Unit* unit = fighter.unit.Get()) {
        if (UnitDefence* defence = DefenceOf(*unit))
            Announce(fighter.type + " " + DeathCause(defence->LastHandledAttack()));
    }
}

void UnitsTestBattle::Update() {
    const double now = GetGameObject().GetWorld().GetTime().time;
    if (now < nextRetarget_)
        return;
    nextRetarget_ = now + retargetInterval;
    for (const Fighter& fighter : fighters_) {
        Unit* unit = fighter.unit.Get();
        if (unit != nullptr && unit->UnitAttackReceiver() != nullptr &&
            unit->UnitAttackReceiver()->IsAlive())
            SendAgainstWall(*unit);
    }
}

void UnitsTestBattle::SendAgainstWall(Unit& unit) const {
    auto* attacker = dynamic_cast<UnitAttacker*>(unit.Attacker());
    talvo::damage::AttackReceiver* target = wall.Get();
    if (attacker == nullptr || target == nullptr)
        return;
    // The spot on the wall nearest the unit; it stands inside its reach on its own side.
    const engine::Vec3 spot = attacker->GetAttackSpot(*target).first;
    engine::Vec3 away = unit.Position() - spot;
    away.y = 0.0f;
    const engine::Vec3 stand =
        engine::Vec3(spot.x, 0.0f, spot.z) +
        engine::SafeNormalize(away) * attacker->CurrentAttack().Distance * kReachUsed;
    attacker->UpdateAttackTarget(target, spot, stand);
}

void UnitsTestBattle::Announce(const std::string& line) {
    if (announced_.insert(line).second)
        engine::Log::Info("units: " + line);
}

}  // namespace game::bowhold
