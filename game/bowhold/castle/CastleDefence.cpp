/*
 * Measures the box from the renderers on each call and stores nothing here.
 */
#include "game/bowhold/castle/CastleDefence.h"

#include "engine/render/RenderBounds.h"

namespace game::bowhold {

engine::Bounds CastleDefence::CurrentBounds() const {
    return engine::RenderBounds::Of(GetGameObject());
}

}  // namespace game::bowhold
