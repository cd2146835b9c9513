#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

namespace corvane::ui {

/// A bar showing a normalised progress, set at once or animated. Subclasses only draw it.
class ProgressBar : public engine::Component {
public:
    /// Part of the bar drawn even at progress 0. Default 0.07.
    float initialViewValue = 0.07f;
    /// Progress at which the bar is drawn full. Default 1.
    float maximumViewValue = 1.0f;
    /// Seconds of an animated update. Default 0.5.
    float progressDuration = 0.5f;
    /// Default in-out-quad.
    engine::Ease progressEase = engine::Ease::InOutQuad;

    /// Raised with the new progress at every change, animation steps included.
    engine::Event<float> OnProgressUpdated;
    /// Raised whenever the bar is drawn full.
    engine::Event<> OnProgressFulfilled;

    /// The progress last set.
    float CurrentProgress() const { return currentProgress_; }
    /// The running animated update; empty when none runs.
    const engine::TweenHandle& CurrentUpdateTween() const { return currentUpdateTween_; }

    /// Shows `progress` at once, stopping a running animated update.
    void Init(float progress);
    /// Animates to `progress` over `progressDuration`; see the overload.
    engine::Task<bool> UpdateProgressTo(float progress);
    /// Animates from the current progress to `progress` over `duration` seconds, stopping a
    /// running update where it stands. The task completes with true when the animation ends,
    /// whether it completed or was stopped (by a later update, `Init` or the bar's end).
    engine::Task<bool> UpdateProgressTo(float progress, float duration);
    /// Sets and draws `progress` and raises the events. Throws `std::invalid_argument` for a
    /// progress that is not a finite number.
    void SetCurrentProgressTo(float progress);
    /// The drawn part (0 to 1) for `progress`: `initialViewValue` at 0 growing to 1 at
    /// `maximumViewValue`; 0 when `maximumViewValue` is 0.
    float GetViewValue(float progress) const;

    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("initialViewValue", &ProgressBar::initialViewValue);
        f.Field("maximumViewValue", &ProgressBar::maximumViewValue);
        f.Field("progressDuration", &ProgressBar::progressDuration);
        f.Field("progressEase", &ProgressBar::progressEase);
    }

protected:
    /// Draws the bar for a view value from `GetViewValue`.
    virtual void UpdateView(float normalizedViewValue) = 0;

private:
    float currentProgress_ = 0.0f;
    engine::TweenHandle currentUpdateTween_;
};

/// Draws the progress as the fill amount of an image. The view value it receives is mapped
/// through `GetViewValue` once more, so with the defaults the fill runs from 0.1351 at
/// progress 0 to 1 at progress 1.
class ImageFillProgressBar : public ProgressBar {
public:
    engine::Handle<engine::UiImage> fillImage;

    template <typename F>
    static void Describe(F& f) {
        ProgressBar::Describe(f);
        f.Field("fillImage", &ImageFillProgressBar::fillImage);
    }

protected:
    void UpdateView(float normalizedViewValue) override;
};

/// Draws the progress as the width of `fillTransform`: `body`'s width times the view value,
/// keeping the fill's height.
class SizeDeltaProgressBar : public ProgressBar {
public:
    engine::Handle<engine::RectTransform> body;
    engine::Handle<engine::RectTransform> fillTransform;

    template <typename F>
    static void Describe(F& f) {
        ProgressBar::Describe(f);
        f.Field("body", &SizeDeltaProgressBar::body);
        f.Field("fillTransform", &SizeDeltaProgressBar::fillTransform);
    }

protected:
    void UpdateView(float normalizedViewValue) override;
};

}  // namespace corvane::ui
