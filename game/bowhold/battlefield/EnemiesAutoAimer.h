#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/di/Lifecycle.h"
#include "game/bowhold/battlefield/IShootParametersProvider.h"

namespace game::bowhold {

class BattlefieldDirector;

/// Aims each castle archer at an enemy that will be inside the shooting box when the arrow
/// arrives, chosen at random; with none there, at a random point of the box's floor.
class EnemiesAutoAimer : public IShootParametersProvider {
public:
    using Interfaces = engine::InterfaceList<IShootParametersProvider>;

    /// The director knows the level's living enemies.
    explicit EnemiesAutoAimer(std::shared_ptr<BattlefieldDirector> director)
        : director_(std::move(director)) {}

    /// Added to a chosen enemy's predicted feet position: aim one metre up.
    engine::Vec3 EnemyOffset{0.0f, 1.0f, 0.0f};

    /// One flight time, for the box centre, predicts every enemy (position + forward × speed ×
    /// time); the engine's random generator picks among those inside the box (faces included).
    engine::Vec3 GetTargetPointForBounds(const engine::Vec3& shootingAnchor, float shootAngle,
                                         const engine::Bounds& targetBounds) override;

private:
    std::shared_ptr<BattlefieldDirector> director_;
};

}  // namespace game::bowhold
