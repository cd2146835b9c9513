/*
 * Lights a point by activating its fill image's game object; without an image nothing happens.
 */
#include "game/bowhold/hud/LevelPoint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace game::bowhold {

void LevelPoint::SetActive() {
    if (engine::UiImage* image = fillImage.Get())
        image->GetGameObject().SetActive(true);
}

}  // namespace game::bowhold
