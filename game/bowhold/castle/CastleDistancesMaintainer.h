#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"

namespace game::bowhold {

class IBoundsChangeNotifier;

/// Keeps level objects (markers, props) beside the castle as it grows: on every bounds change
/// each object moves to the box's point nearest it, plus the world position it had when the
/// maintainer awoke.
class CastleDistancesMaintainer : public engine::Component {
public:
    /// The object carrying the `IBoundsChangeNotifier` (the castle).
    engine::Handle<engine::GameObject> boundsSourceObject;
    /// The transforms kept beside the castle.
    std::vector<engine::Handle<engine::Transform>> objects;

    void Awake() override;
    /// Follows `source` instead (a castle built after this component awoke).
    void Follow(IBoundsChangeNotifier& source);

    template <typename F>
    static void Describe(F& f) {
        f.Field("boundsSourceObject", &CastleDistancesMaintainer::boundsSourceObject);
        f.Field("objects", &CastleDistancesMaintainer::objects);
    }

private:
    struct Kept {
        engine::Handle<engine::Transform> transform;
        engine::Vec3 offset{0.0f};
    };

    void Keep(const engine::Bounds& bounds);

    std::vector<Kept> offsets_;
    engine::Subscription boundsChanged_;
};

}  // namespace game::bowhold
