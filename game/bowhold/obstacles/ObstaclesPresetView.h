#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/obstacles/Obstacle.h"
#include "game/bowhold/obstacles/ObstacleDefence.h"
#include "game/bowhold/targets/IAttackTarget.h"

namespace game::bowhold {

/// The root of a placed obstacle (a barricade, a mine): a player's target enemies attack like
/// the castle wall. When its defence dies, each obstacle has its say in list order and the
/// preset is destroyed.
class ObstaclesPresetView : public engine::Component, public IAttackTarget {
public:
    engine::Handle<game::bowhold::ObstacleDefence> ObstacleDefence;
    /// Told of the death in this order. Default none.
    std::vector<engine::Handle<Obstacle>> obstacles;

    /// The defence's receiver; null without one.
    talvo::damage::AttackReceiver* AttackReceiver() const override;
    game::bowhold::TargetOwner TargetOwner() const override {
        return game::bowhold::TargetOwner::Player;
    }
    engine::Vec3 Position() const override;

    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("ObstacleDefence", &ObstaclesPresetView::ObstacleDefence, engine::Required{});
        f.Field("obstacles", &ObstaclesPresetView::obstacles);
    }

private:
    void OnDefenceDied();

    engine::Subscription death_;
};

}  // namespace game::bowhold
