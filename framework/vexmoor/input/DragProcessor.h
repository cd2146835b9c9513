#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "framework/vexmoor/input/Drag.h"

namespace engine {
class InputActionAsset;
}

namespace vexmoor::input {

struct CustomInputSettings;

/// Turns press, move and release into drag events: a drag starts once the pointer is
/// `dragThreshold` from the press point and ends at the release. Idle → holding → dragging.
class DragProcessor {
public:
    /// Follows "Hold" performed and canceled and "PointerMove" performed of map "Gameplay".
    DragProcessor(const CustomInputSettings& settings, engine::InputActionAsset& actions);

    engine::Event<const Drag&> OnDragStart;
    engine::Event<const Drag&> OnDrag;
    engine::Event<const Drag&> OnDragEnd;

    /// A press at `position`.
    void ProcessPointDown(const engine::Vec2& position);
    /// A move to `position`; ignored unless pressed.
    void ProcessMove(const engine::Vec2& position);
    /// A release at `position`; ends a drag in progress.
    void ProcessEndDrag(const engine::Vec2& position);
    /// Forgets the press and any drag in progress, firing nothing.
    void Reset();

    bool IsHolding() const { return isHolding_; }
    bool IsDragStarted() const { return isDragStarted_; }

private:
    const CustomInputSettings& settings_;
    std::optional<Drag> drag_;
    engine::Vec2 startPosition_{0.0f};
    bool isHolding_ = false;
    bool isDragStarted_ = false;
    engine::Subscription press_;
    engine::Subscription release_;
    engine::Subscription move_;
};

}  // namespace vexmoor::input
