#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace corvane::ui {

/// Fits its own layout rectangle to the screen's safe area when created, leaving at most
/// `kMaxBottomInset` pixels free at the bottom.
class SafeAreaScaler : public engine::Component {
public:
    /// Pixels; a larger bottom inset (a home indicator) is reduced to this.
    static constexpr float kMaxBottomInset = 40.0f;

    /// This object's layout rectangle, found when created.
    engine::Handle<engine::RectTransform> Panel;

    /// `safeArea` with its bottom edge moved down to `kMaxBottomInset` when it lies higher, the
    /// top edge kept.
    static engine::Rect LimitBottomInset(engine::Rect safeArea);

    /// Throws `std::runtime_error` when the object has no `RectTransform`.
    void Awake() override;
};

}  // namespace corvane::ui
