/*
 * Hands out places in a row by looking at where the living obstacles actually stand, not by
 * storing slot numbers.
 */
#include "game/bowhold/castle/ObstaclesParent.h"

#include <algorithm>

namespace game::bowhold {

std::vector<engine::Transform*> ObstaclesParent::Placed() const {
    // Pruning first means the result holds no null pointers, which `FreeSlot` relies on when it
    // reads positions.
    std::erase_if(placed_, [](const auto& obstacle) { return !obstacle.IsAlive(); });
    std::vector<engine::Transform*> placed;
    for (const auto& obstacle : placed_)
        placed.push_back(obstacle.Get());
    return placed;
}

engine::Vec3 ObstaclesParent::FreeSlot() const {
    const std::vector<engine::Transform*> placed = Placed();
    // With spacing 5 and obstacles at x = 0 and x = 10, k = 0 is taken and k = 1 is free, giving
    // (5, 0, 0).
    for (size_t k = 0;; ++k) {
        const engine::Vec3 slot(static_cast<float>(k) * distanceBetweenObstacles, 0.0f, 0.0f);
        const bool taken = std::any_of(placed.begin(), placed.end(), [&](engine::Transform* t) {
            const engine::Vec3 d = t->LocalPosition() - slot;
            return glm::dot(d, d) <= 0.1f;
        });
        if (!taken)
            return slot;
    }
}

void ObstaclesParent::Place(engine::Transform& obstacle) {
    // Without this, an obstacle placed again would block its own slot and be listed twice.
    Remove(obstacle);
    obstacle.SetLocalPosition(FreeSlot());
    placed_.emplace_back(&obstacle);
}

void ObstaclesParent::Remove(const engine::Transform& obstacle) {
    auto found = std::find_if(placed_.begin(), placed_.end(),
                              [&](const auto& placed) { return placed.Get() == &obstacle; });
    if (found != placed_.end())
        placed_.erase(found);
}

}  // namespace game::bowhold
