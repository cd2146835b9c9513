/*
 * Drives a progress bar from a raw progress value, either at once through Init or over time
 * through UpdateProgressTo. Both end in SetCurrentProgressTo, which stores the value, maps it to a
 * drawn share, passes that to the subclass's UpdateView and then raises the events. One tween
 * handle is shared, so a new call replaces the running animation.
 */
#include "framework/corvane/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace corvane::ui {

namespace {

/// Tolerance of "drawn full".
constexpr float kProgressFullTolerance = 0.0001f;

float ProgressClamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void RequireFiniteProgress(float progress) {
    if (!std::isfinite(progress))
        throw std::invalid_argument("progress bar: progress " + std::to_string(progress) +
                                    " is not a finite number");
}

}  // namespace

void ProgressBar::Init(float progress) {
    // Otherwise the next step of a running animation would overwrite the value set here.
    currentUpdateTween_.Kill();
    SetCurrentProgressTo(progress);
}

engine::Task<bool> ProgressBar::UpdateProgressTo(float progress) {
    return UpdateProgressTo(progress, progressDuration);
}

engine::Task<bool> ProgressBar::UpdateProgressTo(float progress, float duration) {
    // Checked before the kill, so a rejected target leaves the running animation untouched.
    RequireFiniteProgress(progress);
    currentUpdateTween_.Kill();
    engine::CompletionSource<bool> done;
    currentUpdateTween_ =
        engine::Tweens::Value(currentProgress_, progress, duration,
                              [this](float value) { SetCurrentProgressTo(value); })
            .SetEase(progressEase)
            .SetTarget(*this)
            .OnKill([done]() mutable { done.TrySetResult(true); });
    return done.GetTask();
}

void ProgressBar::SetCurrentProgressTo(float progress) {
    RequireFiniteProgress(progress);
    // Kept unclamped, as the next animation starts from it; only the drawn share is limited to
    // 0..1.
    currentProgress_ = progress;
    const float view = GetViewValue(progress);
    UpdateView(view);
    OnProgressUpdated.Invoke(currentProgress_);
    // Raised on each update drawn full, not once per fill, so listeners must cope with repeats.
    if (std::abs(view - 1.0f) < kProgressFullTolerance)
        OnProgressFulfilled.Invoke();
}

float ProgressBar::GetViewValue(float progress) const {
    // Avoids dividing by zero below; such a bar is drawn empty.
    if (maximumViewValue == 0.0f)
        return 0.0f;
    const float base = ProgressClamp01(initialViewValue / maximumViewValue);
    const float share = ProgressClamp01(progress / maximumViewValue);
    // The initial value is a floor, and progress fills what remains above it: with initial 20,
    // maximum 100 and progress 50, the base is 0.2, the share 0.5 and the result 0.2 + 0.5 * 0.8 =
    // 0.6.
    return base + share * (1.0f - base);
}

void ProgressBar::OnDestroy() {
    currentUpdateTween_.Kill();
}

void ImageFillProgressBar::UpdateView(float normalizedViewValue) {
    engine::UiImage* image = fillImage.Get();
    if (image == nullptr)
        throw std::runtime_error("image fill progress bar '" + GetGameObject().GetName() +
                                 "' has no fillImage");
    image->SetFillAmount(GetViewValue(normalizedViewValue));
}

void SizeDeltaProgressBar::UpdateView(float normalizedViewValue) {
    engine::RectTransform* bodyRect = body.Get();
    engine::RectTransform* fill = fillTransform.Get();
    if (bodyRect == nullptr || fill == nullptr)
        throw std::runtime_error("size delta progress bar '" + GetGameObject().GetName() +
                                 "' needs both body and fillTransform");
    // Axis 0 is the width: a body 200 wide with a view value of 0.6 gives a fill of 120.
    fill->SetSizeWithCurrentAnchors(0, bodyRect->Size().x * normalizedViewValue);
}

}  // namespace corvane::ui
