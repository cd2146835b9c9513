/*
 * Drives a scripted siege without player input. Start spawns both sides and subscribes to deaths,
 * status looks and wall damage; after that, Update steers the enemies, advances the volley and
 * then compares each fighter with what was last seen of it. A volley is a small cycle of waiting,
 * drawing and loosing, timed by drawStart_ and counted by volley_, which also picks the arrow type
 * and the first target. Events and comparisons both end in Announce, which drops lines it has
 * already logged.
 */
#include "game/bowhold/testbattle/UnitsTestBattle.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/bowhold/effects/EffectsMachine.h"
#include "game/bowhold/effects/EntityEffectsState.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/units/IAttacker.h"
#include "game/bowhold/units/IMovement.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "game/bowhold/weapons/Shield.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"

namespace game::bowhold {

namespace {

/// How far short of its reach an enemy stops, so that it stands well inside it.
constexpr float kReachUsed = 0.7f;
/// Where arrows are aimed on a unit without a shield: its chest, metres above its feet.
constexpr float kChestHeight = 1.2f;
/// Fighters between the first targets of two volleys in a row, so that each enemy meets
/// several arrow types.
constexpr size_t kVolleyStride = 3;

bool Has(const std::vector<talvo::damage::AttackModifierType>& types,
         talvo::damage::AttackModifierType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// What killed a unit, from the hit its defence kept.
std::string DeathCause(const ReceivedAttackData& hit) {
    // Checked first because a status tick is described by postAttack, not by the arrow types of
    // the initial hit.
    if (!hit.isInitialAttack)
        return "died of a " + Lower(talvo::damage::ToString(hit.postAttack.Type)) + " tick";
    if (Has(hit.initialAttack.Types, talvo::damage::AttackModifierType::Explosive))
        return "died in an explosion";
    return "died by an arrow";
}

// Null when the unit's receiver is of another kind; callers then skip the death report.
UnitDefence* DefenceOf(const Unit& unit) {
    return dynamic_cast<UnitDefence*>(unit.UnitAttackReceiver());
}

std::string NameOf(ArrowType type) {
    for (const auto& named : EnumNames(type)) {
        if (named.value == type)
            return Lower(std::string(named.name));
    }
    // A value without a name in the table is shown as its number.
    return std::to_string(static_cast<int32_t>(type));
}

std::string StatusOf(const EffectsMachine* effects) {
    if (effects == nullptr)
        return "";
    const EntityEffectsState* state = effects->currentActiveState.Get();
    // The default state counts as no status, so returning to it reads as an empty string.
    if (state == nullptr || state == effects->defaultState.Get())
        return "";
    return Lower(state->StateId());
}

}  // namespace

// Must run before the first volley is loosed, which uses both pointers without a null check.
void UnitsTestBattle::Inject(std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider,
                             std::shared_ptr<ShootSettings> shootSettings) {
    arrowsTypeProvider_ = std::move(arrowsTypeProvider);
    shootSettings_ = std::move(shootSettings);
}

void UnitsTestBattle::Start() {
    // The layer pairs are separated before anything is spawned, so the rule already holds when the
    // units' bodies appear.
    if (auto* physics = engine::PhysicsWorld::Current()) {
        for (const LayerPair& pair : separateLayers)
            physics->SetLayersCollide(pair.a, pair.b, false);
    }
    for (Unit* unit : enemies->SpawnAll())
        Track(*unit);
    for (Unit* archer : archers->SpawnAll()) {
        // Spawned units of another type stay on the field but take no part in the volleys.
        if (auto* ranged = dynamic_cast<AllyRangeUnit*>(archer))
            archers_.emplace_back(ranged);
    }
    if (auto* health = wall->GetComponent<talvo::damage::DamageHandler>()) {
        wallDamage_ = health->OnDamageTaken().Subscribe(
            [this](talvo::damage::HandledDamageInfo) { Announce("the wall took damage"); });
    }
    drawStart_ = GetGameObject().GetWorld().GetTime().time + firstVolleyTime;
}

void UnitsTestBattle::Track(Unit& unit) {
    // The reference is good only within this call: tracking the next unit may reallocate
    // fighters_. The callbacks below therefore capture the index, which stays right because
    // entries are never removed.
    Fighter& fighter = fighters_.emplace_back();
    const size_t index = fighters_.size() - 1;
    fighter.unit = &unit;
    // The object's name becomes the start of each logged line, so fighters with equal names share
    // their announcements.
    fighter.type = unit.GetGameObject().GetName();
    fighter.effects = unit.GetGameObject().GetComponentInChildren<EffectsMachine>(true);
    fighter.shield = unit.GetGameObject().GetComponentInChildren<Shield>(true);
    fighter.shieldPieces = fighter.shield ? fighter.shield->parts.size() : 0;
    if (UnitDefence* defence = DefenceOf(unit))
        fighter.death = defence->OnDeath().Subscribe([this, index] { OnDeath(fighters_[index]); });
    if (auto* looks = unit.GetGameObject()
                          .GetComponentInChildren<talvo::player::ModelMaterialsController>()) {
        // A status's look is taken off when it runs out (or another status replaces it).
        fighter.looksRestored = looks->OnInitialMaterialsSet.Subscribe([this, index] {
            Fighter& f = fighters_[index];
            // The status is the one Watch stored last, which still names the effect whose look is
            // being taken off. Dead fighters are left out, so a death is not also reported as a
            // recovery.
            if (!f.status.empty() && IsAlive(f))
                Announce(f.type + " is no longer " + f.status);
        });
    }
}

// A unit counts as dead when its object is gone, when it has no receiver, or when the receiver
// says so. Fighters stay in the list after death, so code that dereferences the unit has to ask
// this first.
bool UnitsTestBattle::IsAlive(const Fighter& fighter) const {
    const Unit* unit = fighter.unit.Get();
    return unit != nullptr && unit->UnitAttackReceiver() != nullptr &&
           unit->UnitAttackReceiver()->IsAlive();
}

void UnitsTestBattle::OnDeath(const Fighter& fighter) {
    if (Unit* unit = fighter.unit.Get()) {
        // The cause is read from the last hit the defence handled, so that hit must already be
        // stored when the death event fires.
        if (UnitDefence* defence = DefenceOf(*unit))
            Announce(fighter.type + " " + DeathCause(defence->LastHandledAttack()));
    }
}

void UnitsTestBattle::Update() {
    const double now = GetGameObject().GetWorld().GetTime().time;
    Retarget(now);
    UpdateVolley(now);
    for (Fighter& fighter : fighters_)
        Watch(fighter);
}

void UnitsTestBattle::Retarget(double now) {
    if (now < nextRetarget_)
        return;
    // nextRetarget_ starts at 0, so the first update sends the enemies off at once. The spots are
    // then recomputed at each interval from where the units stand by that time.
    nextRetarget_ = now + retargetInterval;
    for (const Fighter& fighter : fighters_) {
        if (IsAlive(fighter))
            SendAgainstWall(*fighter.unit);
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
    // With a reach of 2 m the unit stops 1.4 m from the spot, on the side it comes from. Height is
    // dropped from both points, so the stand lies at y = 0.
    const engine::Vec3 stand =
        engine::Vec3(spot.x, 0.0f, spot.z) +
        engine::SafeNormalize(away) * attacker->CurrentAttack().Distance * kReachUsed;
    // It looks at the spot's foot: a look-at point above the ground would tilt the whole unit.
    attacker->UpdateAttackTarget(target, engine::Vec3(spot.x, 0.0f, spot.z), stand);
}

void UnitsTestBattle::Watch(Fighter& fighter) {
    if (!IsAlive(fighter))
        return;
    const std::string status = StatusOf(fighter.effects.Get());
    // Only a change to a new status is announced here; the end of one is reported by the looks
    // subscription set up in Track.
    if (status != fighter.status && !status.empty())
        Announce(fighter.type + " is " + status);
    fighter.status = status;
    if (Shield* shield = fighter.shield.Get()) {
        if (shield->parts.size() < fighter.shieldPieces)
            Announce(fighter.type + " lost a shield piece");
        // Stored after the comparison, so each loss is noticed once, however many pieces broke
        // since the last frame.
        fighter.shieldPieces = shield->parts.size();
    }
}

void UnitsTestBattle::UpdateVolley(double now) {
    if (archers_.empty() || now < drawStart_)
        return;
    // Aiming starts once per draw, on the first update at or after drawStart_; the flag keeps
    // later frames of the same draw from restarting it.
    if (!drawing_) {
        drawing_ = true;
        for (const auto& archer : archers_) {
            if (archer)
                archer->StartAiming();
        }
    }
    // Grows from 0 to 1 over the draw. With the defaults and a start at time 0, the draw begins at
    // 1.5 s, is half done at 1.9 s and ends in a release at 2.3 s.
    const float force = static_cast<float>((now - drawStart_) / drawDuration);
    if (force < 1.0f) {
        Draw(force);
        return;
    }
    Loose();
    drawing_ = false;
    // Advanced from the planned time rather than from now, so late frames do not add up: draws
    // begin at 1.5 s, 4.0 s, 6.5 s and so on.
    drawStart_ += volleyInterval;
    ++volley_;
}

void UnitsTestBattle::Draw(float force) {
    // The draw clips blend from a low (-1) to a high (1) aim.
    const float height = std::clamp(shootAngle / 45.0f - 1.0f, -1.0f, 1.0f);
    for (const auto& archer : archers_) {
        if (archer)
            archer->UpdateTension(height, force);
    }
}

void UnitsTestBattle::Loose() {
    // The types repeat in turn: with the four defaults, volley_ 5 takes index 1, Fire. The list
    // must not be empty, which Describe demands.
    const ArrowType type = volleyArrows[static_cast<size_t>(volley_) % volleyArrows.size()];
    // The last volley's releases ended long ago: their delays are shorter than the interval.
    releases_.clear();
    arrowsTypeProvider_->SetArrowType(type);
    for (size_t i = 0; i < archers_.size(); ++i) {
        AllyRangeUnit* archer = archers_[i].Get();
        const Fighter* target = TargetFor(i);
        // Skips just this archer, whether it is gone or no fighter is left alive; the others still
        // shoot.
        if (archer == nullptr || target == nullptr)
            continue;
        const engine::Vec3 from = archer->ShootingAnchor().Position();
        engine::Vec3 flat = target->unit->Position() - from;
        flat.y = 0.0f;
        // Close below the wall a flat arc would strike the battlements: lob instead.
        const float angle = glm::length(flat) < lobRange ? lobAngle : shootAngle;
        const engine::Vec3 aim = AimPoint(*target, from, angle);
        // Taken again from the aim point, which may be led ahead of the unit, so the shot's
        // heading matches the point its speed is computed for.
        flat = aim - from;
        flat.y = 0.0f;
        const float radians = glm::radians(angle);
        // Cosine along the ground and sine upwards give a unit vector at the chosen elevation: at
        // 30 degrees, about 0.87 forward and 0.5 up.
        const engine::Vec3 direction = engine::SafeNormalize(flat) * std::cos(radians) +
                                       engine::Vec3(0.0f, std::sin(radians), 0.0f);
        const float speed = ProjectilesPhysics::GetCheckedStartSpeed(from, aim, angle,
                                                                     shootSettings_->maxStartSpeed);
        // Kept in a member because the releases go on after this call, through each archer's
        // delay.
        releases_.push_back(archer->Release(direction, speed));
    }
    // Every arrow of the volley exists once each release has begun.
    arrowsTypeProvider_->ResetArrowType();
    Announce("the archers loosed " + NameOf(type) + " arrows");
}

const UnitsTestBattle::Fighter* UnitsTestBattle::TargetFor(size_t offset) const {
    const size_t count = fighters_.size();
    // With 5 fighters, volley 2 and offset 1 start at 2 * 3 + 1 = 7, which wraps to index 2; if
    // that one is dead, 3, 4, 0 and 1 are tried. With no fighters the loop is not entered, so the
    // modulo never divides by zero. Several archers may get the same fighter when few are left.
    size_t index = static_cast<size_t>(volley_) * kVolleyStride + offset;
    for (size_t tried = 0; tried < count; ++tried, ++index) {
        const Fighter& fighter = fighters_[index % count];
        if (IsAlive(fighter))
            return &fighter;
    }
    return nullptr;
}

engine::Vec3 UnitsTestBattle::AimPoint(const Fighter& fighter, const engine::Vec3& from,
                                       float angle) const {
    // Needs a fighter whose unit still exists; Loose passes only what TargetFor found alive.
    const Unit& unit = *fighter.unit;
    engine::Vec3 aim = unit.Position() + engine::Vec3(0.0f, kChestHeight, 0.0f);
    if (const Shield* shield = fighter.shield.Get(); shield != nullptr && !shield->parts.empty())
        aim = shield->GetTransform().Position();
    const float flight = ProjectilesPhysics::GetFlightTime(from, aim, angle);
    const IMovement* movement = unit.Movement();
    // Without movement or a finite flight time there is nothing to lead by, so the unled point is
    // used.
    if (movement == nullptr || !std::isfinite(flight))
        return aim;
    // Led by its walk, but never past where it is walking to (the wall stops it).
    const float lead = flight + shootSettings_->delayRandomness * 0.5f;
    float ahead = movement->CurrentMovementSpeed() * lead;
    if (const IAttacker* attacker = unit.Attacker()) {
        engine::Vec3 left = attacker->CurrentTargetPosition() - unit.Position();
        left.y = 0.0f;
        ahead = std::min(ahead, glm::length(left));
    }
    return aim + movement->ForwardDirection() * ahead;
}

void UnitsTestBattle::Announce(const std::string& line) {
    // The insert reports whether the line was new, so one lookup both tests and records it.
    if (announced_.insert(line).second)
        engine::Log::Info("units: " + line);
}

}  // namespace game::bowhold
