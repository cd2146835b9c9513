#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/obstacles/IObstaclePresetFactory.h"
#include "game/bowhold/obstacles/ObstacleType.h"

namespace game::bowhold {

class ObstaclesPresetView;
class TargetsProvider;

/// The row in front of the castle where barricades and mines stand: each new obstacle takes
/// the first free slot and is a player's target until it dies, which frees its slot.
class ObstaclesParent : public engine::Component {
public:
    /// Spacing of the slots along local x, metres. Default 5; above 0.
    float distanceBetweenObstacles = 5.0f;

    /// Without a preset factory (a castle outside a battle) adding an obstacle fails.
    void Inject(engine::Optional<IObstaclePresetFactory> presetFactory,
                std::shared_ptr<TargetsProvider> targetsProvider);

    /// Creates an obstacle of `type` under this object on the first free slot and registers
    /// it as a target. Throws `std::logic_error` without a preset factory, and what the
    /// factory throws (`EmptySequenceError` for a type with no preset); nothing is placed then.
    ObstaclesPresetView& AddObstacles(ObstacleType type);
    /// The local position of the first slot no placed obstacle other than `except` stands
    /// on: (k × spacing, 0, 0) for the smallest k whose squared distance to each of them
    /// exceeds 0.1.
    engine::Vec3 FreeSlot(const ObstaclesPresetView* except = nullptr) const;
    /// The placed obstacles still standing, in placing order.
    std::vector<ObstaclesPresetView*> ObstaclesPresetViews() const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("distanceBetweenObstacles", &ObstaclesParent::distanceBetweenObstacles,
                engine::AtLeast{0.001});
    }

private:
    struct Placed {
        engine::Handle<ObstaclesPresetView> view;
        engine::Subscription death;
    };

    void OnObstacleDied(const ObstaclesPresetView* view);

    std::shared_ptr<IObstaclePresetFactory> presetFactory_;
    std::shared_ptr<TargetsProvider> targetsProvider_;
    /// Destroyed views (the level's content cleared) are dropped when next looked at.
    mutable std::vector<Placed> placed_;
};

}  // namespace game::bowhold
