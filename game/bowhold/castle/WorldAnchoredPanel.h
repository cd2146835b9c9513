#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game::bowhold {

/// Keeps a panel of a screen canvas over a point of the world: every frame, after the cameras
/// moved, the panel's pivot goes to where the main camera sees `anchor`. The panel is hidden
/// while the point is behind the camera or no camera renders.
class WorldAnchoredPanel : public engine::Component {
public:
    /// The world point followed.
    engine::Handle<engine::Transform> anchor;
    /// The panel placed; its anchors should be the canvas centre.
    engine::Handle<engine::RectTransform> panel;

    void LateUpdate() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("anchor", &WorldAnchoredPanel::anchor);
        f.Field("panel", &WorldAnchoredPanel::panel);
    }
};

}  // namespace game::bowhold
