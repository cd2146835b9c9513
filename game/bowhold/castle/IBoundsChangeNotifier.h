#pragma once

#include "engine/core/Event.h"
#include "engine/render/Bounds.h"

namespace game::bowhold {

/// Something whose world-space extent changes while it lives (the castle as sections join it).
class IBoundsChangeNotifier {
public:
    virtual ~IBoundsChangeNotifier() = default;
    /// Fired with the new axis-aligned world bounds.
    virtual engine::Event<engine::Bounds>& OnBoundsChange() = 0;
};

}  // namespace game::bowhold
