/*
 * Places obstacles in a row and keeps the list of those standing. Adding one records it, moves it
 * to a free slot, registers it as a target and then listens for its death; the death handler
 * undoes the registration and drops the record. Slots are not stored: they are worked out from the
 * live obstacles' local positions, so dropping a record is what frees its slot.
 */
#include "game/bowhold/castle/ObstaclesParent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bowhold/obstacles/IObstaclePresetFactory.h"
#include "game/bowhold/obstacles/ObstaclesPresetView.h"
#include "game/bowhold/targets/TargetsProvider.h"

namespace game::bowhold {

void ObstaclesParent::Inject(engine::Optional<IObstaclePresetFactory> presetFactory,
                             std::shared_ptr<TargetsProvider> targetsProvider) {
    presetFactory_ = std::move(presetFactory.value);
    targetsProvider_ = std::move(targetsProvider);
}

std::vector<ObstaclesPresetView*> ObstaclesParent::ObstaclesPresetViews() const {
    std::erase_if(placed_, [](const Placed& placed) { return !placed.view.IsAlive(); });
    std::vector<ObstaclesPresetView*> views;
    for (const Placed& placed : placed_)
        views.push_back(placed.view.Get());
    return views;
}

engine::Vec3 ObstaclesParent::FreeSlot(const ObstaclesPresetView* except) const {
    std::vector<ObstaclesPresetView*> others = ObstaclesPresetViews();
    std::erase(others, except);
    // Ends because a finite number of obstacles blocks a finite number of slots while the spacing
    // is above 0. With spacing 5 and obstacles at x = 0 and x = 10, k = 0 is taken, k = 1 lies at
    // squared distance 25 from both, and (5, 0, 0) is returned.
    for (size_t k = 0;; ++k) {
        const engine::Vec3 slot(static_cast<float>(k) * distanceBetweenObstacles, 0.0f, 0.0f);
        const bool taken = std::any_of(others.begin(), others.end(), [&](const auto* view) {
            const engine::Vec3 d = view->GetTransform().LocalPosition() - slot;
            return glm::dot(d, d) <= 0.1f;
        });
        if (!taken)
            return slot;
    }
}

ObstaclesPresetView& ObstaclesParent::AddObstacles(ObstacleType type) {
    if (!presetFactory_)
        throw std::logic_error("The obstacles parent '" + GetGameObject().GetName() +
                               "' has no obstacle preset factory; bind IObstaclePresetFactory");
    ObstaclesPresetView& view = presetFactory_->Create(GetTransform(), type);
    placed_.push_back({engine::Handle<ObstaclesPresetView>(&view), {}});
    // The new view is already in the list, so it is excepted here; otherwise the position it was
    // created at could block a slot.
    view.GetTransform().SetLocalPosition(FreeSlot(&view));
    if (targetsProvider_)
        targetsProvider_->Add(view);
    // The last record is still the new one, since the pruning inside FreeSlot drops dead views and
    // keeps the order of the rest.
    if (ObstacleDefence* defence = view.ObstacleDefence.Get())
        placed_.back().death =
            defence->OnDeath().Subscribe([this, target = &view] { OnObstacleDied(target); });
    return view;
}

void ObstaclesParent::OnObstacleDied(const ObstaclesPresetView* view) {
    auto found = std::find_if(placed_.begin(), placed_.end(),
                              [&](const Placed& placed) { return placed.view.Get() == view; });
    if (found == placed_.end())
        return;
    // Has to come before the erase, which invalidates `found`.
    if (targetsProvider_)
        targetsProvider_->Remove(*found->view);
    // Erasing ends the subscription this call comes through; the event allows that.
    placed_.erase(found);
}

}  // namespace game::bowhold
