/*
 * Implements the ways a window appears and goes: at once, by sliding, by bumping its scale and
 * opacity, or under a cover of clouds. The animated faders keep their tween handles, stop a
 * running fade before starting the next, and kill what is left on destruction. Their completion
 * callbacks pass through one guard, which drops them once the fader or its object is going away.
 */
#include "framework/corvane/ui/Faders.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace corvane::ui {

namespace {

/// `onFinished` wrapped so that it runs only while `fader` lives and is not being destroyed.
std::function<void()> FaderGuarded(const UiFader& fader, std::function<void()> onFinished) {
    // Holds a handle rather than a raw pointer, because the tween may call back after the fader is
    // gone. An empty onFinished is accepted and skipped.
    return [self = engine::Handle<const UiFader>(&fader), onFinished = std::move(onFinished)] {
        const UiFader* alive = self.Get();
        // The component and its object are checked separately, as either can be the one being
        // destroyed.
        if (alive != nullptr && !alive->IsDestroying() && !alive->GetGameObject().IsDestroying() &&
            onFinished)
            onFinished();
    };
}

bool FaderObjectGone(const UiFader& fader) {
    return fader.IsDestroying() || fader.GetGameObject().IsDestroying();
}

}  // namespace

void DefaultFader::FadeIn(std::function<void()> onFinished) {
    if (onFinished)
        onFinished();
}

void DefaultFader::FadeOut(std::function<void()> onFinished) {
    if (onFinished)
        onFinished();
}

void SlideFader::Awake() {
    // Flips the sign once, for both directions of travel: an authored 100 becomes -100, so with x
    // at rest on 0 a fade-in runs from -100 to 0 and a fade-out from 0 to -100.
    if (!invert)
        delta = -delta;
}

void SlideFader::OnDestroy() {
    tween_.Kill();
}

void SlideFader::Settle() {
    // When idle the position is left alone, so a move made from outside between fades becomes the
    // next resting place.
    if (!sliding_)
        return;
    // Killed before the position is restored, so that no further step of the slide overwrites it.
    tween_.Kill();
    GetTransform().SetLocalPosition(rest_);
    sliding_ = false;
}

engine::TweenHandle SlideFader::SlideTo(float coordinate) {
    engine::Transform& t = GetTransform();
    sliding_ = true;
    engine::TweenHandle slide = axis_ == 0 ? engine::Tweens::MoveLocalX(t, coordinate, duration)
                                           : engine::Tweens::MoveLocalY(t, coordinate, duration);
    return slide.SetUnscaledTime();
}

void SlideFader::FadeIn(std::function<void()> onFinished) {
    Settle();
    engine::Transform& t = GetTransform();
    // Read only after Settle; in the middle of a slide this would record a passing position as the
    // resting one, and the window would drift with each interrupted fade.
    rest_ = t.LocalPosition();
    engine::Vec3 start = rest_;
    start[axis_] += static_cast<float>(delta);
    // Moved away before the tween is created, so the slide starts from the offset position and
    // ends at rest.
    t.SetLocalPosition(start);
    tween_ =
        SlideTo(rest_[axis_]).OnComplete(FaderGuarded(*this, [this, done = std::move(onFinished)] {
            // Cleared before the callback, which may start another fade: clearing it afterwards
            // would wipe the flag that the new slide has just set.
            sliding_ = false;
            if (done)
                done();
        }));
}

void SlideFader::FadeOut(std::function<void()> onFinished) {
    Settle();
    rest_ = GetTransform().LocalPosition();
    tween_ = SlideTo(rest_[axis_] + static_cast<float>(delta))
                 .OnComplete(FaderGuarded(*this, [this, done = std::move(onFinished)] {
                     // Back where it stood, for the next time it is shown.
                     GetTransform().SetLocalPosition(rest_);
                     sliding_ = false;
                     if (done)
                         done();
                 }));
}

void BumpCrossFader::Awake() {
    if (!cg) {
        auto* group = GetComponent<engine::CanvasGroup>();
        cg = group != nullptr ? group : GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    // Captured once, before any fade has touched the scale, so an interrupted bump cannot shrink
    // the size that later fades return to.
    fullScale_ = GetTransform().LocalScale();
}

void BumpCrossFader::OnDestroy() {
    KillTweens();
}

void BumpCrossFader::KillTweens() {
    scaling_.Kill();
    fading_.Kill();
}

void BumpCrossFader::FadeIn(std::function<void()> onFinished) {
    KillTweens();
    engine::Transform& t = GetTransform();
    t.SetLocalScale(fullScale_ * scale);
    // The completion callback hangs on the scaling alone, which runs even without an opacity
    // group. With the defaults the scale goes from 0.8 to 1 of full size in 0.2 s, and the opacity
    // is done after 0.1 s.
    scaling_ = engine::Tweens::Scale(t, fullScale_, time)
                   .SetUnscaledTime()
                   .SetEase(engine::Ease::OutBack)
                   .OnComplete(FaderGuarded(*this, std::move(onFinished)));
    if (engine::CanvasGroup* group = cg.Get()) {
        group->SetOpacity(0.0f);
        fading_ = engine::Tweens::Fade(*group, 1.0f, 0.1f).SetUnscaledTime();
    }
}

void BumpCrossFader::FadeOut(std::function<void()> onFinished) {
    // Returns before any tween is started on an object that is going away.
    if (FaderObjectGone(*this))
        return;
    KillTweens();
    constexpr float kOutSeconds = 0.15f;
    scaling_ = engine::Tweens::Scale(GetTransform(), fullScale_ * 0.9f, kOutSeconds)
                   .SetUnscaledTime()
                   .OnComplete(FaderGuarded(*this, std::move(onFinished)));
    if (engine::CanvasGroup* group = cg.Get())
        fading_ = engine::Tweens::Fade(*group, 0.0f, kOutSeconds).SetUnscaledTime();
}

void CloudsTransition::Show() {
    Set(true);
}

void CloudsTransition::Hide() {
    Set(false);
}

void CloudsTransition::Set(bool shown) {
    shown_ = shown;
    if (engine::Animator* a = animator.Get())
        a->SetFloat(key, shown ? 1.0f : 0.0f);
}

void CloudsFader::Awake() {
    if (!clouds)
        clouds = GetGameObject().GetWorld().FindFirst<CloudsTransition>(true);
}

void CloudsFader::OnDestroy() {
    // Gone while covered: the clouds must not stay over the screen for good.
    if (!wait_.IsActive())
        return;
    wait_.Kill();
    if (CloudsTransition* cover = clouds.Get())
        cover->Hide();
}

void CloudsFader::Cover(std::function<void()> afterDuration) {
    clouds->Show();
    // Replaces a pending wait, so an earlier call cannot lift the clouds early: they stay for a
    // full duration counted from the latest call.
    wait_.Kill();
    auto uncover = [this, done = std::move(afterDuration)] {
        // Runs while the clouds still cover the screen, so the change it makes is hidden; only
        // then are they lifted.
        if (done)
            done();
        if (CloudsTransition* cover = clouds.Get())
            cover->Hide();
    };
    wait_ = engine::Tweens::DelayedCall(duration, FaderGuarded(*this, std::move(uncover)))
                .SetTarget(*this)
                .SetUnscaledTime();
}

void CloudsFader::FadeIn(std::function<void()> onFinished) {
    if (!clouds) {
        if (onFinished)
            onFinished();
        return;
    }
    GetGameObject().SetActive(false);
    // The object is active again before the caller's callback runs, and both happen before Cover
    // lifts the clouds.
    Cover([this, done = std::move(onFinished)] {
        GetGameObject().SetActive(true);
        if (done)
            done();
    });
}

void CloudsFader::FadeOut(std::function<void()> onFinished) {
    if (!clouds) {
        if (onFinished)
            onFinished();
        return;
    }
    Cover(std::move(onFinished));
}

}  // namespace corvane::ui
