/*
 * Runs a repeating round that gives living units an attack target and a spot to stand on.
 * StartDirecting launches the Direct routine, whose UpdateAll takes the enemy list and spawn
 * position from the current level view and sends the enemies, then PlayerUnits, through
 * UpdateUnits to UpdateUnit. The routine handle is shared state: level end, castle death and
 * disposal all go through StopDirecting. Initialize must run before a level starts, and the level
 * view must be in place by then, because the castle is looked up at that moment.
 */
#include "game/bowhold/battlefield/BattlefieldDirector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/IAttackReceiver.h"
#include "game/bowhold/units/IAttacker.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitAttack.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {

namespace {

/// Directions this short (or shorter) count as none.
constexpr float kMinDirectionLength = 1e-5f;

// A null unit and a unit without an attack receiver both count as dead, so callers can pass in
// whatever a handle yields.
bool IsAlive(const Unit* unit) {
    return unit != nullptr && unit->UnitAttackReceiver() != nullptr &&
           unit->UnitAttackReceiver()->IsAlive();
}

}  // namespace

BattlefieldDirector::BattlefieldDirector(
    std::shared_ptr<TargetsProvider> targetsProvider, std::shared_ptr<engine::SignalBus> signalBus,
    std::shared_ptr<ILevelViewProvider> levelViewProvider,
    std::shared_ptr<corvane::core::IFrameRoutineProvider> routineProvider)
    : targetsProvider_(std::move(targetsProvider)),
      signalBus_(std::move(signalBus)),
      levelViewProvider_(std::move(levelViewProvider)),
      routineProvider_(std::move(routineProvider)) {}

void BattlefieldDirector::Initialize() {
    levelStarted_ = signalBus_->Subscribe<levelbased::LevelStarted>(
        [this](const levelbased::LevelStarted&) { OnLevelStarted(); });
    levelEnding_ = signalBus_->Subscribe<levelbased::ILevelEnding>(
        [this](const levelbased::ILevelEnding&) { StopDirecting(); });
}

void BattlefieldDirector::OnLevelStarted() {
    PlayerUnits.clear();
    // Dropped before the lookup, so a level without a castle or defence does not stay tied to the
    // previous castle's death.
    castleDeath_.Reset();
    const LevelView* level = levelViewProvider_->Level();
    const Castle* castle = level != nullptr ? level->Castle() : nullptr;
    if (castle != nullptr && castle->Defence)
        castleDeath_ = castle->Defence->OnDeath().Subscribe([this] { StopDirecting(); });
}

void BattlefieldDirector::AddPlayerUnits(const std::vector<Unit*>& units) {
    for (Unit* unit : units)
        PlayerUnits.emplace_back(unit);
}

void BattlefieldDirector::StartDirecting() {
    // A second start replaces the running routine rather than directing twice as often.
    StopDirecting();
    routine_ = routineProvider_->StartRoutine(Direct());
}

void BattlefieldDirector::StopDirecting() {
    // Several events can end the same battle, so a call with no routine running does nothing.
    if (!routine_.IsValid())
        return;
    routineProvider_->StopRoutine(routine_);
    routine_ = {};
}

engine::Routine BattlefieldDirector::Direct() {
    for (;;) {
        // The first round runs before any waiting; updateTime is read again each time, so a
        // changed value applies from the next wait.
        UpdateAll();
        co_await engine::WaitForSeconds{updateTime};
    }
}

void BattlefieldDirector::UpdateAll() {
    const LevelView* level = levelViewProvider_->Level();
    const EnemiesParent* enemies = level != nullptr ? level->EnemiesParent() : nullptr;
    // Without an enemies parent there is no spawn position to measure from, so the player units
    // are skipped as well.
    if (enemies == nullptr)
        return;
    const engine::Vec3 spawnPosition = enemies->GetTransform().Position();
    UpdateUnits(enemies->Units(), spawnPosition);
    UpdateUnits(PlayerUnits, spawnPosition);
}

void BattlefieldDirector::UpdateUnits(const std::vector<engine::Handle<Unit>>& units,
                                      const engine::Vec3& spawnPosition) {
    // Index loop: a target update may not change the list, but a unit may die meanwhile.
    for (size_t i = 0; i < units.size(); ++i) {
        Unit* unit = units[i].Get();
        if (IsAlive(unit))
            UpdateUnit(*unit, spawnPosition);
    }
}

void BattlefieldDirector::UpdateUnit(Unit& unit, const engine::Vec3& spawnPosition) {
    IAttacker* attacker = unit.Attacker();
    if (attacker == nullptr)
        return;
    const engine::Vec3 position = unit.Position();
    const float distance = attacker->CurrentAttack().Distance;
    // Closeness is measured from a point shifted by the unit's reach toward -x, not from the unit
    // itself: a unit at x = 10 with distance 2 searches from x = 8.
    const engine::Vec3 probe = position - distance * engine::Vec3{1.0f, 0.0f, 0.0f};
    IAttackTarget* target = targetsProvider_->GetClosestTarget(probe, unit.ToAttack());
    // With nothing to attack the unit keeps its last orders until a target appears.
    if (target == nullptr)
        return;
    const engine::Vec3 targetPosition = target->Position();
    attacker->UpdateAttackTarget(target->AttackReceiver(), targetPosition,
                                 AttackSpot(targetPosition, spawnPosition, position, distance));
}

// Moves the unit parallel to the spawn-to-target line, so its sideways offset is kept. With the
// spawn at x = 20, the target at 0, the unit at 10 and distance 2, u is -1 along x, c is 10 and
// the spot is x = 2. A unit past the target, at x = -5, has c = -5 and gets x = -2, on its own
// side. When spawn and target coincide, u is zero and the unit stays put.
engine::Vec3 BattlefieldDirector::AttackSpot(const engine::Vec3& targetPosition,
                                             const engine::Vec3& spawnPosition,
                                             const engine::Vec3& unitPosition, float distance) {
    const engine::Vec3 line = targetPosition - spawnPosition;
    const float length = glm::length(line);
    const engine::Vec3 u = length <= kMinDirectionLength ? engine::Vec3{0.0f} : line / length;
    const float c = glm::dot(u, targetPosition - unitPosition);
    // Within reach already the unit holds its ground: stepping back to exactly its reach
    // would have an archer flee a defender that walks at its own speed, for good.
    if (std::abs(c) < distance)
        return unitPosition;
    return unitPosition + u * (c >= 0.0f ? c - distance : c + distance);
}

std::vector<Unit*> BattlefieldDirector::GetActiveEnemies() const {
    std::vector<Unit*> active;
    const LevelView* level = levelViewProvider_->Level();
    const EnemiesParent* enemies = level != nullptr ? level->EnemiesParent() : nullptr;
    if (enemies == nullptr)
        return active;
    // The parent's list keeps dead units, hence the filter; the result is a snapshot that later
    // deaths do not shorten.
    for (const engine::Handle<Unit>& unit : enemies->Units()) {
        if (IsAlive(unit.Get()))
            active.push_back(unit.Get());
    }
    return active;
}

}  // namespace game::bowhold
