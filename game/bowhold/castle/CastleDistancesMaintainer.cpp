/*
 * Records the starting positions of the listed objects, then moves those objects on each bounds
 * change of the castle. Recording must come before the first change, as only recorded objects are
 * moved.
 */
#include "game/bowhold/castle/CastleDistancesMaintainer.h"

#include "game/bowhold/castle/IBoundsChangeNotifier.h"

namespace game::bowhold {

void CastleDistancesMaintainer::Awake() {
    offsets_.clear();
    for (const auto& object : objects) {
        if (engine::Transform* transform = object.Get())
            offsets_.push_back({object, transform->Position()});
    }
    // Without a source object nothing is followed until `Follow` is called.
    if (engine::GameObject* source = boundsSourceObject.Get()) {
        if (auto* notifier = source->GetComponent<IBoundsChangeNotifier>())
            Follow(*notifier);
    }
}

void CastleDistancesMaintainer::Follow(IBoundsChangeNotifier& source) {
    boundsChanged_ = source.OnBoundsChange().Subscribe([this](engine::Bounds b) { Keep(b); });
}

void CastleDistancesMaintainer::Keep(const engine::Bounds& bounds) {
    for (const Kept& kept : offsets_) {
        if (engine::Transform* transform = kept.transform.Get())
            transform->SetPosition(bounds.ClosestPoint(transform->Position()) + kept.offset);
    }
}

}  // namespace game::bowhold
