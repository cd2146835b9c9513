/*
 * Derives each child's cell from its index and the child count, with the middle of the grid at the
 * origin. The check after each frame's update compares the count alone, so a new order or cell
 * size needs a direct `Arrange`.
 */
#include "game/bowhold/shop/ShopGridLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game::bowhold {

void ShopGridLayout::Arrange() {
    engine::Transform& self = GetTransform();
    const size_t count = self.ChildCount();
    arranged_ = count;
    if (count == 0)
        return;
    const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : count;
    // Rounds up: 7 children at 3 per row give 9 / 3 = 3 rows.
    const size_t rows = (count + perRow - 1) / perRow;
    const engine::Vec2 step = cellSize + spacing;
    for (size_t i = 0; i < count; ++i) {
        const size_t row = i / perRow;
        // A short last row is centred too.
        const size_t inRow = std::min(perRow, count - row * perRow);
        // Two cells in a row with a step of 216 land at -108 and 108.
        const float x =
            (static_cast<float>(i % perRow) - (static_cast<float>(inRow) - 1) / 2) * step.x;
        const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * step.y;
        if (auto* rect = self.GetChild(i)->GetGameObject().GetComponent<engine::RectTransform>())
            rect->anchoredPosition = engine::Vec2(x, y);
    }
}

void ShopGridLayout::LateUpdate() {
    if (GetTransform().ChildCount() != arranged_)
        Arrange();
}

}  // namespace game::bowhold
