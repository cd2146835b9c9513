#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace corvane::ui {

/// How a window appears and goes. `onFinished` runs when the fade has ended; it never runs
/// once the fader's object is destroyed (a fade cut short by destruction just stops). Fades run
/// on real time, so windows open and close while the game is paused.
class UiFader : public engine::Component {
public:
    virtual void FadeIn(std::function<void()> onFinished) = 0;
    virtual void FadeOut(std::function<void()> onFinished) = 0;
};

/// Appears and goes at once: both fades call `onFinished` inside the call.
class DefaultFader : public UiFader {
public:
    void FadeIn(std::function<void()> onFinished) override;
    void FadeOut(std::function<void()> onFinished) override;
};

/// Slides the object along one local axis: in from `delta` away back to where it stands, out
/// by `delta`, after which it is put back where it stood. `delta` is negated on creation
/// unless `invert` is set.
class SlideFader : public UiFader {
public:
    /// Default false.
    bool invert = false;
    /// Seconds of each slide. Default 0.2.
    float duration = 0.2f;
    /// Canvas units. Default 0.
    int delta = 0;

    void Awake() override;
    void OnDestroy() override;
    void FadeIn(std::function<void()> onFinished) override;
    void FadeOut(std::function<void()> onFinished) override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("invert", &SlideFader::invert);
        f.Field("duration", &SlideFader::duration);
        f.Field("delta", &SlideFader::delta);
    }

protected:
    /// 0 slides along x, 1 along y.
    explicit SlideFader(int axis) : axis_(axis) {}

private:
    /// Ends a slide still running, leaving the object where it should rest.
    void Settle();
    engine::TweenHandle SlideTo(float coordinate);

    int axis_;
    engine::TweenHandle tween_;
    engine::Vec3 rest_{0.0f};
    bool sliding_ = false;
};

/// Slides along y.
class BottomUpFader : public SlideFader {
public:
    BottomUpFader() : SlideFader(1) {}
};

/// Slides along x.
class RightLeftFader : public SlideFader {
public:
    RightLeftFader() : SlideFader(0) {}
};

/// Bumps in: scales up from `scale` to full size with an out-back ease (overshoots, then
/// settles) while fading in over 0.1 s. Out: scales to 0.9 and fades to transparent over
/// 0.15 s. Adds an opacity group to its object when there is none.
class BumpCrossFader : public UiFader {
public:
    /// Starting scale of the fade-in. Default 0.8.
    float scale = 0.8f;
    /// Seconds of the fade-in's scaling. Default 0.2.
    float time = 0.2f;
    /// The object's opacity group; found or added on creation.
    engine::Handle<engine::CanvasGroup> cg;

    void Awake() override;
    void OnDestroy() override;
    void FadeIn(std::function<void()> onFinished) override;
    /// On a destroyed object nothing happens and `onFinished` is not called.
    void FadeOut(std::function<void()> onFinished) override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("scale", &BumpCrossFader::scale);
        f.Field("time", &BumpCrossFader::time);
        f.Field("cg", &BumpCrossFader::cg);
    }

private:
    void KillTweens();

    engine::Vec3 fullScale_{1.0f};
    engine::TweenHandle scaling_;
    engine::TweenHandle fading_;
};

/// The scene's cloud cover, played by an animator parameter.
class CloudsTransition : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    /// The animator parameter: 1 while the clouds show, 0 otherwise. Default "CloudTransitionFX".
    std::string key = "CloudTransitionFX";

    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("animator", &CloudsTransition::animator);
        f.Field("key", &CloudsTransition::key);
    }

private:
    void Set(bool shown);

    bool shown_ = false;
};

/// Covers the change with the scene's clouds for `duration` seconds; without clouds in the
/// scene both fades finish at once.
class CloudsFader : public UiFader {
public:
    /// Seconds. Default 1.
    float duration = 1.0f;
    /// Found in the scene on creation.
    engine::Handle<CloudsTransition> clouds;

    void Awake() override;
    void OnDestroy() override;
    /// Hides the window's object under the clouds and shows it again after `duration`.
    void FadeIn(std::function<void()> onFinished) override;
    void FadeOut(std::function<void()> onFinished) override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("duration", &CloudsFader::duration);
    }

private:
    void Cover(std::function<void()> afterDuration);

    engine::TweenHandle wait_;
};

}  // namespace corvane::ui
