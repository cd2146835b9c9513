#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "framework/vexmoor/input/Swipe.h"

namespace vexmoor::input {

class Drag;
class DragProcessor;
struct CustomInputSettings;

/// Classifies a drag as a swipe when it ends: at most `maxSwipeTime` long, at least
/// `swipeThreshold` from its start, within `swipeAngle` of an axis (both axes for a diagonal).
class SwipeProcessor {
public:
    SwipeProcessor(const CustomInputSettings& settings, DragProcessor& dragProcessor);

    engine::Event<const Swipe&> OnSwipe;

private:
    /// The direction of a drag that qualifies by length and angle (not by time), or none.
    std::optional<SwipeDirection> Classify(const Drag& drag) const;
    void HandleDragEnd(const Drag& drag);

    const CustomInputSettings& settings_;
    /// cos(`swipeAngle`).
    float swipeAngle_;
    double startSwipeTime_ = 0.0;
    engine::Subscription dragStart_;
    engine::Subscription dragEnd_;
};

}  // namespace vexmoor::input
