/*
 * Ties a placed obstacle's life to its defence: Start subscribes to the defence's death, and that
 * death is passed to the listed obstacles before the whole preset is destroyed.
 */
#include "game/bowhold/obstacles/ObstaclesPresetView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game::bowhold {

talvo::damage::AttackReceiver* ObstaclesPresetView::AttackReceiver() const {
    // The type is fully qualified because the member of the same name hides it inside this class.
    const game::bowhold::ObstacleDefence* defence = ObstacleDefence.Get();
    return defence != nullptr ? defence->Receiver() : nullptr;
}

engine::Vec3 ObstaclesPresetView::Position() const {
    return GetTransform().Position();
}

void ObstaclesPresetView::Start() {
    if (game::bowhold::ObstacleDefence* defence = ObstacleDefence.Get())
        death_ = defence->OnDeath().Subscribe([this] { OnDefenceDied(); });
}

void ObstaclesPresetView::OnDefenceDied() {
    // Copied: an obstacle's last word must not change the list it is called from.
    const std::vector<engine::Handle<Obstacle>> told = obstacles;
    for (const engine::Handle<Obstacle>& obstacle : told) {
        // Handles that resolve to nothing are skipped, so one missing piece does not keep the
        // others from hearing.
        if (Obstacle* piece = obstacle.Get())
            piece->BeforeDeath();
    }
    GetGameObject().GetWorld().Destroy(&GetGameObject());
}

}  // namespace game::bowhold
