/*
 * Chooses an aim point by moving the director's living enemies forward by the arrow's flight time
 * and picking one whose predicted position lies in the target box. If none does, it picks a random
 * point within the box's x and z range.
 */
#include "game/bowhold/battlefield/EnemiesAutoAimer.h"

#include <vector>

#include "engine/core/Engine.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/units/IMovement.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace game::bowhold {

engine::Vec3 EnemiesAutoAimer::GetTargetPointForBounds(const engine::Vec3& shootingAnchor,
                                                       float shootAngle,
                                                       const engine::Bounds& targetBounds) {
    const float flightTime =
        ProjectilesPhysics::GetFlightTime(shootingAnchor, targetBounds.center, shootAngle);
    std::vector<engine::Vec3> candidates;
    for (Unit* enemy : director_->GetActiveEnemies()) {
        const IMovement* movement = enemy->Movement();
        // Assumes a straight walk at the current speed: an enemy at x = 20 heading to -x at speed
        // 2 is expected at x = 17 after 1.5 seconds.
        const engine::Vec3 predicted = movement->Position() + movement->ForwardDirection() *
                                                                  movement->CurrentMovementSpeed() *
                                                                  flightTime;
        // The test uses the position without EnemyOffset, so the returned point may lie above the
        // box.
        if (targetBounds.Contains(predicted))
            candidates.push_back(predicted);
    }
    engine::Random& random = engine::Engine::Get().GetRandom();
    if (!candidates.empty())
        return candidates[static_cast<size_t>(
                   random.Range(0, static_cast<int>(candidates.size())))] +
               EnemyOffset;
    // The height stays that of the centre; a centre x of 10 with extent 3 gives 7 to 13.
    const engine::Vec3& c = targetBounds.center;
    const engine::Vec3& e = targetBounds.extents;
    const float x = c.x + random.Range(-e.x, e.x);
    const float z = c.z + random.Range(-e.z, e.z);
    return {x, c.y, z};
}

}  // namespace game::bowhold
