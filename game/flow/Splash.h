#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
}

namespace game::flow {

/// The view a splash drives.
class SplashView : public engine::Component {
public:
    virtual void Init() {}
    virtual void Show(std::function<void()> onComplete, float duration) = 0;
    virtual void Remove(std::function<void()> onComplete, float duration) = 0;
};

/// Shows its object at once and hides it at once; ignores `duration` and never calls back.
class SimpleSplash : public SplashView {
public:
    void Show(std::function<void()> onComplete, float duration) override;
    void Remove(std::function<void()> onComplete, float duration) override;
};

/// Fades its object in and out through a `CanvasGroup` on it (added by `Init` when missing):
/// `Show` activates it and fades it in over `duration` seconds, `Remove` fades it out over
/// `duration`, then deactivates it; each calls back when done. The fades run on real time,
/// so a paused game does not hold them, and a fading-out splash lets the pointer through.
class FadingSplash : public SplashView {
public:
    void Init() override;
    void Show(std::function<void()> onComplete, float duration) override;
    void Remove(std::function<void()> onComplete, float duration) override;

private:
    void FadeTo(float alpha, float duration, std::function<void()> onComplete);
    engine::Routine Fade(float alpha, float duration, std::function<void()> onComplete);
    engine::CanvasGroup& Group();

    engine::RoutineHandle fade_;
};

class ISplash {
public:
    virtual ~ISplash() = default;
    virtual void Init() = 0;
    virtual void Show(std::function<void()> onComplete, float duration) = 0;
    virtual void Remove(std::function<void()> onComplete, float duration) = 0;
    void Show(float duration) {
        Show([] {}, duration);
    }
    void Remove(float duration) {
        Remove([] {}, duration);
    }
};

/// Drives the first `SplashView` of the loaded scenes.
class Splash : public ISplash {
public:
    using ISplash::Remove;
    using ISplash::Show;
    /// Finds the view (hidden ones included) and initialises it; no view is an error.
    void Init() override;
    void Show(std::function<void()> onComplete, float duration) override;
    void Remove(std::function<void()> onComplete, float duration) override;

    SplashView* View() const { return view_.Get(); }

private:
    SplashView& Require() const;
    engine::Handle<SplashView> view_;
};

}  // namespace game::flow
