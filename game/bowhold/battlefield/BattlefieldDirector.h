#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "game/bowhold/castle/IPlayerUnitsDirector.h"

namespace engine {
class SignalBus;
}
namespace corvane::core {
class IFrameRoutineProvider;
}

namespace game::bowhold {

class ILevelViewProvider;
class TargetsProvider;
class Unit;

/// Ten times a second gives every living unit of both sides its closest target and the spot
/// to walk to. Directs from `StartDirecting` until the level ends or the castle falls.
class BattlefieldDirector : public engine::IInitializable,
                            public engine::IDisposable,
                            public IPlayerUnitsDirector {
public:
    using Interfaces = engine::InterfaceList<IPlayerUnitsDirector>;

    BattlefieldDirector(std::shared_ptr<TargetsProvider> targetsProvider,
                        std::shared_ptr<engine::SignalBus> signalBus,
                        std::shared_ptr<ILevelViewProvider> levelViewProvider,
                        std::shared_ptr<corvane::core::IFrameRoutineProvider> routineProvider);

    /// Friendly field units directed like the enemies; emptied when a level starts.
    std::vector<engine::Handle<Unit>> PlayerUnits;
    /// Appends to `PlayerUnits` (the castle's melee sally).
    void AddPlayerUnits(const std::vector<Unit*>& units) override;
    /// Seconds between two updates. Default 0.1. A double, as the game clock is: 0.1f lies
    /// above 0.1 by more than the clock's tolerance and would make each wait a frame longer.
    double updateTime = 0.1;

    void Initialize() override;
    /// Stops directing: the routine must not outlive the director.
    void Dispose() override { StopDirecting(); }

    /// Updates every unit at once, then every `updateTime` seconds of game time.
    void StartDirecting();
    void StopDirecting();
    /// The level's enemies that are alive, in spawning order.
    std::vector<Unit*> GetActiveEnemies() const;

    /// Where a unit at `unitPosition` with reach `distance` goes to attack a target at
    /// `targetPosition`: on the line from `spawnPosition` (the enemies parent) through the
    /// target, `distance` short of the target along it. A unit already nearer than `distance`
    /// along the line stays where it is rather than backing away.
    static engine::Vec3 AttackSpot(const engine::Vec3& targetPosition,
                                   const engine::Vec3& spawnPosition,
                                   const engine::Vec3& unitPosition, float distance);

private:
    engine::Routine Direct();
    void UpdateAll();
    void UpdateUnits(const std::vector<engine::Handle<Unit>>& units,
                     const engine::Vec3& spawnPosition);
    void UpdateUnit(Unit& unit, const engine::Vec3& spawnPosition);
    void OnLevelStarted();

    std::shared_ptr<TargetsProvider> targetsProvider_;
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
    std::shared_ptr<corvane::core::IFrameRoutineProvider> routineProvider_;
    engine::RoutineHandle routine_;
    engine::Subscription levelStarted_;
    engine::Subscription levelEnding_;
    engine::Subscription castleDeath_;
};

}  // namespace game::bowhold
