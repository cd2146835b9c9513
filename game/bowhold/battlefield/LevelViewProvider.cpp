/*
 * Looks up the level view on the loaded area's root and keeps a handle to it. The search throws at
 * the first missing link, so an area must be loaded before it runs.
 */
#include "game/bowhold/battlefield/LevelViewProvider.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/levelbased/levels/Area.h"

namespace game::bowhold {

void LevelViewProvider::FindLevelView() {
    levelbased::ILevelParent* parent = levelParentProvider_->Instance();
    if (parent == nullptr)
        throw std::runtime_error(
            "No level view can be found: no level parent is registered. The game scene needs "
            "one level parent.");
    levelbased::Area* area = parent->Area();
    if (area == nullptr)
        throw std::runtime_error(
            "No level view can be found: the level parent holds no area. Load the level first.");
    // Assigned before the test, so a search that fails here also drops the view found earlier.
    level_ = area->GetGameObject().GetComponent<LevelView>();
    if (!level_)
        throw std::runtime_error("The area '" + area->AreaId +
                                 "' has no level view on its root; add a LevelView to it.");
}

}  // namespace game::bowhold
