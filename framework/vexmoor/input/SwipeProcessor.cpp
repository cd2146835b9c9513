/*
 * Times a drag from its start event and judges it at its end event: duration first, then length,
 * then angle. Only the start time is kept between the two. The settings are held by reference and
 * must outlive the processor; the threshold and time limit are read anew for each drag, but the
 * angle's cosine is fixed at construction.
 */
#include "framework/vexmoor/input/SwipeProcessor.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/DragProcessor.h"

namespace vexmoor::input {

namespace {

double GameTime() {
    // Without an engine both readings are 0, so a drag counts as taking no time.
    engine::Engine* engine = engine::Engine::TryGet();
    return engine != nullptr ? engine->GetTime().time : 0.0;
}

}  // namespace

SwipeProcessor::SwipeProcessor(const CustomInputSettings& settings, DragProcessor& dragProcessor)
    : settings_(settings), swipeAngle_(std::cos(settings.swipeAngle * 0.017453292f)) {
    dragStart_ =
        dragProcessor.OnDragStart.Subscribe([this](const Drag&) { startSwipeTime_ = GameTime(); });
    dragEnd_ = dragProcessor.OnDragEnd.Subscribe([this](const Drag& d) { HandleDragEnd(d); });
}

std::optional<SwipeDirection> SwipeProcessor::Classify(const Drag& drag) const {
    const engine::Vec2 overall = drag.OverallDelta();
    const float squared = glm::dot(overall, overall);
    if (squared < settings_.swipeThreshold * settings_.swipeThreshold)
        return std::nullopt;
    const float length = std::sqrt(squared);
    const engine::Vec2 v = length > 1e-5f ? overall / length : engine::Vec2(0.0f);
    int32_t direction = 0;
    // For a unit vector, a component of at least cos(angle) means lying within that angle of the
    // axis. At 60 degrees the limit is 0.5: (0.8, 0.6) passes on both axes and gives 16 | 2 = 18,
    // `UpRight`. Below 45 degrees the sectors no longer overlap, and a diagonal drag gives none.
    if (v.x >= swipeAngle_)
        direction |= static_cast<int32_t>(SwipeDirection::Right);
    else if (v.x <= -swipeAngle_)
        direction |= static_cast<int32_t>(SwipeDirection::Left);
    if (v.y >= swipeAngle_)
        direction |= static_cast<int32_t>(SwipeDirection::Up);
    else if (v.y <= -swipeAngle_)
        direction |= static_cast<int32_t>(SwipeDirection::Down);
    if (direction == 0)
        return std::nullopt;
    return static_cast<SwipeDirection>(direction);
}

void SwipeProcessor::HandleDragEnd(const Drag& drag) {
    if (GameTime() - startSwipeTime_ > settings_.maxSwipeTime)
        return;
    if (std::optional<SwipeDirection> direction = Classify(drag))
        OnSwipe.Invoke(Swipe(*direction));
}

}  // namespace vexmoor::input
