#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// Places the children of its object on a grid centred on the object, row by row in sibling
/// order, by their `RectTransform`s' anchored positions. It places them again whenever their
/// number changes; `Arrange` places them at once.
class ShopGridLayout : public engine::Component {
public:
    /// Cells per row; 0 puts every child in one row. Default 0.
    int columns = 0;
    /// Canvas units. Default 200 × 200.
    engine::Vec2 cellSize{200.0f, 200.0f};
    /// Gap between cells, canvas units. Default 16 × 16.
    engine::Vec2 spacing{16.0f, 16.0f};

    void Arrange();
    void LateUpdate() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("columns", &ShopGridLayout::columns, engine::NonNegative{});
        f.Field("cellSize", &ShopGridLayout::cellSize);
        f.Field("spacing", &ShopGridLayout::spacing);
    }

private:
    size_t arranged_ = 0;
};

}  // namespace game::bowhold
