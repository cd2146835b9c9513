#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace vexmoor::input {

class Drag;
class Swipe;

/// The player's pointer as game events. One pointer only; positions are screen pixels with the
/// origin at the bottom left. Listeners subscribe to the event members directly and keep the
/// returned `engine::Subscription`. On a press the order is `OnPointerDown`; on a move
/// `OnDragStart` or `OnDrag`, then `OnPointerMove`; on a release `OnSwipe`, `OnDragEnd`,
/// then `OnPointerUp`.
class IInputProvider {
public:
    virtual ~IInputProvider() = default;

    engine::Event<engine::Vec2> OnTap;
    engine::Event<engine::Vec2> OnPointerDown;
    engine::Event<engine::Vec2> OnPointerMove;
    engine::Event<engine::Vec2> OnPointerUp;
    engine::Event<const Drag&> OnDragStart;
    engine::Event<const Drag&> OnDrag;
    engine::Event<const Drag&> OnDragEnd;
    engine::Event<const Swipe&> OnSwipe;

    /// The pointer's position now, read from the platform at the call.
    virtual engine::Vec2 PointerPosition() const = 0;
    /// Switches the pointer actions on (they are on from start-up).
    virtual void Enable() = 0;
    /// Switches the pointer actions off; a press or drag in progress is forgotten without
    /// events, so the next press starts afresh.
    virtual void Disable() = 0;
    /// Whether the pointer actions are on.
    virtual bool IsEnabled() const = 0;
};

}  // namespace vexmoor::input
