/*
 * Draws the joystick from its start and end events, and from a routine that runs every frame in
 * between. The start event places the images, begins the routine and shows them; the end event
 * stops it and hands the images to two tweens. Routine and tweens write the same scale and alpha,
 * so each handler stops the other's work before starting its own.
 */
#include "framework/vexmoor/input/JoystickView.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/vexmoor/input/Joystick.h"
#include "framework/vexmoor/input/JoystickPositionProvider.h"

namespace vexmoor::input {

namespace {

constexpr float kHideSeconds = 0.2f;

}  // namespace

void JoystickView::Start() {
    // The handlers use `joystick_` unchecked; without one they are never subscribed.
    if (!joystick_)
        return;
    joystick_->Size = size;
    joystick_->Threshold = threshold;
    start_ = joystick_->OnStart.Subscribe([this] { HandleStart(); });
    end_ = joystick_->OnEnd.Subscribe([this] { HandleEnd(); });
    SetAlpha(0.0f);
}

void JoystickView::OnDestroy() {
    InjectableView::OnDestroy();
    start_.Reset();
    end_.Reset();
    scaling_.Kill();
    // The fade's callback captures this view, so it must not outlive it.
    fade_.Kill();
}

float JoystickView::SpanScale() const {
    const engine::RectTransform* rect = span.Get();
    const float height = rect != nullptr ? rect->Size().y : 0.0f;
    // Also keeps the division below from a zero height.
    if (!joystick_ || height <= 0.0f)
        return 1.0f;
    // With height 100 and `spanCoef` 4, a distance of 50 gives 2, while 20 gives 0.8 and is raised
    // to 1.
    return std::max(joystick_->Distance() / height * spanCoef, 1.0f);
}

void JoystickView::HandleStart() {
    if (!isVisible)
        return;
    // A drag may begin while the last one is still fading; a live fade would keep lowering the
    // alpha set below.
    scaling_.Kill();
    fade_.Kill();
    Place();
    StopRoutine(updating_);
    updating_ = StartRoutine(UpdateView());
    SetAlpha(1.0f);
}

void JoystickView::HandleEnd() {
    if (!isVisible)
        return;
    // Left running, `Scale` would overwrite the shrinking x scale every frame.
    StopRoutine(updating_);
    if (engine::RectTransform* rect = span.Get())
        scaling_ = engine::Tweens::ScaleX(rect->GetTransform(), 1.0f, kHideSeconds);
    fade_ = engine::Tweens::Value(1.0f, 0.0f, kHideSeconds, [this](float a) { SetAlpha(a); });
}

void JoystickView::Place() {
    const engine::Vec2 origin =
        positionProvider ? positionProvider->GetOriginPosition() : joystick_->StartPosition;
    for (engine::RectTransform* rect : {span.Get(), originMarker.Get()}) {
        if (rect != nullptr)
            rect->MovePivotToScreenPoint(origin);
    }
}

void JoystickView::Scale() {
    engine::RectTransform* rect = span.Get();
    if (rect == nullptr)
        return;
    engine::Transform& transform = rect->GetTransform();
    engine::Vec3 scale = transform.LocalScale();
    scale.x = SpanScale();
    transform.SetLocalScale(scale);
}

void JoystickView::Rotate() {
    // The stick's own direction, not the one from the drawn origin to the knob: with an origin
    // of its own (the bow) the drawing would otherwise disagree with the aim.
    const engine::Vec2 toKnob = joystick_->Position - joystick_->StartPosition;
    // A knob straight above the start gives 90 + 180 = 270 degrees for the span; the marker takes
    // the 180 off again and gets 90.
    const float angle = glm::degrees(std::atan2(toKnob.y, toKnob.x)) + 180.0f;
    const engine::Vec3 forward(0.0f, 0.0f, 1.0f);
    if (engine::RectTransform* rect = span.Get())
        rect->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(angle), forward));
    if (engine::RectTransform* rect = originMarker.Get()) {
        rect->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(angle - 180.0f), forward));
    }
}

void JoystickView::SetAlpha(float alpha) {
    for (const engine::Handle<engine::UiImage>& image : images) {
        if (engine::UiImage* target = image.Get())
            target->SetAlpha(alpha);
    }
}

engine::Routine JoystickView::UpdateView() {
    // The loop has no exit of its own: it lasts until the routine is stopped through `updating_`.
    while (true) {
        if (positionProvider && positionProvider->RequiresUpdating())
            Place();
        Scale();
        Rotate();
        co_await engine::WaitNextFrame{};
    }
}

}  // namespace vexmoor::input
