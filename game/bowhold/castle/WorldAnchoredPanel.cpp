/*
 * Projects a world point through the main camera in each late update and uses the result twice:
 * its depth decides whether the panel shows, its x and y where the pivot goes.
 */
#include "game/bowhold/castle/WorldAnchoredPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace game::bowhold {

void WorldAnchoredPanel::LateUpdate() {
    engine::RectTransform* placed = panel.Get();
    const engine::Transform* point = anchor.Get();
    if (placed == nullptr || point == nullptr)
        return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Vec3 seen =
        camera != nullptr ? camera->WorldToScreenPoint(point->Position(), screen.x, screen.y)
                          : engine::Vec3(0.0f);
    // A point exactly at the near clip distance counts as hidden. Without a camera the zero vector
    // above is just a filler and is not used for placing.
    const bool visible = camera != nullptr && seen.z > camera->nearClip;
    // Switches the object only when the state changes, not on each frame.
    if (placed->GetGameObject().ActiveSelf() != visible)
        placed->GetGameObject().SetActive(visible);
    if (visible)
        placed->MovePivotToScreenPoint(engine::Vec2(seen));
}

}  // namespace game::bowhold
