#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "game/levelbased/levels/Provider.h"

namespace game::levelbased {

class Area;
struct Level;

/// The scene component that puts a level's area in place.
class ILevelParent {
public:
    virtual ~ILevelParent() = default;
    /// The current area, or null.
    virtual levelbased::Area* Area() const = 0;
    /// Completes at once; nothing is preloaded.
    virtual engine::Task<void> PreloadLevel(std::shared_ptr<Level> level) = 0;
    /// Completes when the area of `level->Config->AreaId` is in place and `Area()` is it.
    virtual engine::Task<void> SetLevel(std::shared_ptr<Level> level) = 0;
    /// Removes the current area.
    virtual engine::Task<void> TryCleanUp() = 0;
};

/// The level-parent holder: the parent of the game scene registers itself here.
using LevelParentProvider = Provider<ILevelParent>;

}  // namespace game::levelbased
