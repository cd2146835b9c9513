/*
 * Keeps a stick's start point and knob from drag events and reports them as a vector scaled by
 * `Size`. Each move recomputes the knob from the fixed start, so nothing accumulates between
 * moves. `isDragging_` falls on `Disable`, `EndDrag` or the drag's end, while `isStarted_` falls
 * only in `HandleEnd` and decides whether moves and ends are taken.
 */
#include "framework/vexmoor/input/Joystick.h"

#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/IInputProvider.h"

namespace vexmoor::input {

void Joystick::Inject(std::shared_ptr<IInputProvider> inputProvider) {
    inputProvider_ = std::move(inputProvider);
}

void Joystick::Initialize() {
    Enable();
}

float Joystick::Distance() const {
    return glm::length(Position - StartPosition);
}

engine::Vec2 Joystick::Direction() const {
    // The dead zone includes its edge: with `Threshold` 10, a knob exactly 10 pixels away still
    // gives zero.
    if (Distance() <= Threshold)
        return engine::Vec2(0.0f);
    const engine::Vec2 offset = Position - StartPosition;
    const float length = glm::length(offset);
    return length > 1e-5f ? offset / length : engine::Vec2(0.0f);
}

void Joystick::Enable() {
    if (enabled_)
        return;
    enabled_ = true;
    start_ = inputProvider_->OnDragStart.Subscribe([this](const Drag& d) { HandleStart(d); });
    drag_ = inputProvider_->OnDrag.Subscribe([this](const Drag& d) { HandleDrag(d); });
    end_ = inputProvider_->OnDragEnd.Subscribe([this](const Drag&) { HandleEnd(); });
}

void Joystick::Disable() {
    if (!enabled_)
        return;
    enabled_ = false;
    start_.Reset();
    drag_.Reset();
    end_.Reset();
    if (isDragging_) {
        isDragging_ = false;
        OnEnd.Invoke();
    }
}

void Joystick::EndDrag() {
    isDragging_ = false;
    OnEnd.Invoke();
}

void Joystick::HandleStart(const Drag& drag) {
    isDragging_ = true;
    isStarted_ = true;
    StartPosition = drag.StartPosition;
    Position = drag.StartPosition;
    OnStart.Invoke();
}

void Joystick::HandleDrag(const Drag& drag) {
    if (!isStarted_)
        return;
    const engine::Vec2 offset = drag.CurrentPosition - StartPosition;
    const float squared = glm::dot(offset, offset);
    // Pulls a pointer outside the circle back onto its rim: with `Size` 100, an offset of (300,
    // 400) has length 500 and becomes (60, 80).
    if (squared > Size * Size)
        Position = StartPosition + offset / std::sqrt(squared) * Size;
    else
        Position = drag.CurrentPosition;
    OnDrag.Invoke(Direction() * Distance() / Size);
}

void Joystick::HandleEnd() {
    if (!isStarted_)
        return;
    isDragging_ = false;
    isStarted_ = false;
    OnEnd.Invoke();
}

}  // namespace vexmoor::input
