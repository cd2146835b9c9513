#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle: `min` is the lower left corner, `size` the extent (y up).
struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    /// Edges count as inside.
    bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
