/*
 * Shows and removes the splash, either by toggling its object or by fading it. Splash looks up a
 * view in Init and forwards later calls to it, so Init must come first. In FadingSplash both
 * directions go through FadeTo, which keeps the current fade in fade_ and either sets the alpha at
 * once or starts the Fade routine.
 */
#include "game/flow/Splash.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game::flow {

void SimpleSplash::Show(std::function<void()>, float) {
    GetGameObject().SetActive(true);
}

void SimpleSplash::Remove(std::function<void()>, float) {
    GetGameObject().SetActive(false);
}

void FadingSplash::Init() {
    Group();
}

engine::CanvasGroup& FadingSplash::Group() {
    if (auto* group = GetComponent<engine::CanvasGroup>())
        return *group;
    return *GetGameObject().AddComponent<engine::CanvasGroup>();
}

void FadingSplash::Show(std::function<void()> onComplete, float duration) {
    if (!GetGameObject().ActiveSelf()) {
        // Only an inactive splash starts from transparent; one that is still fading out turns back
        // from its current alpha.
        Group().alpha = 0.0f;
        GetGameObject().SetActive(true);
    }
    Group().blocksRaycasts = true;
    FadeTo(1.0f, duration, std::move(onComplete));
}

void FadingSplash::Remove(std::function<void()> onComplete, float duration) {
    Group().blocksRaycasts = false;
    FadeTo(0.0f, duration, [this, onComplete = std::move(onComplete)] {
        GetGameObject().SetActive(false);
        if (onComplete)
            onComplete();
    });
}

void FadingSplash::FadeTo(float alpha, float duration, std::function<void()> onComplete) {
    // Stops the earlier fade so that two routines never pull alpha in opposite directions; a Show
    // during a Remove thereby also cancels the deactivation.
    StopRoutine(fade_);
    // A zero duration must not reach Fade, which divides by it.
    if (duration <= 0.0f || !GetGameObject().ActiveInHierarchy()) {
        Group().alpha = alpha;
        if (onComplete)
            onComplete();
        return;
    }
    fade_ = StartRoutine(Fade(alpha, duration, std::move(onComplete)));
}

// `duration` is the time of a whole fade; one that starts part-way takes its share of it.
engine::Routine FadingSplash::Fade(float alpha, float duration, std::function<void()> onComplete) {
    engine::Handle<engine::CanvasGroup> group(&Group());
    // With duration 0.5 the rate is 2 per second: a frame of 0.1 s moves alpha by 0.2, and a
    // fade-out starting at 0.6 takes about 0.3 s.
    const float rate = 1.0f / duration;
    while (group && group->alpha != alpha) {
        co_await engine::WaitNextFrame{};
        if (!group)
            break;
        const float step = rate * engine::Engine::Get().GetTime().unscaledDeltaTime;
        // The clamp makes alpha land exactly on the target, which the loop's inequality test needs
        // in order to end.
        group->alpha = group->alpha < alpha ? std::min(alpha, group->alpha + step)
                                            : std::max(alpha, group->alpha - step);
    }
    if (onComplete)
        onComplete();
}

void Splash::Init() {
    SplashView* view = engine::Engine::Get().GetWorld().FindFirst<SplashView>(true);
    if (view == nullptr)
        throw std::runtime_error("No SplashView found in the loaded scenes");
    view_ = view;
    view->Init();
}

SplashView& Splash::Require() const {
    SplashView* view = view_.Get();
    if (view == nullptr)
        throw std::logic_error("Splash used before Init, or its view was destroyed");
    return *view;
}

void Splash::Show(std::function<void()> onComplete, float duration) {
    Require().Show(std::move(onComplete), duration);
}

void Splash::Remove(std::function<void()> onComplete, float duration) {
    Require().Remove(std::move(onComplete), duration);
}

}  // namespace game::flow
