#include "game/flow/Splash.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace game::flow {

void SimpleSplash::Show(std::function<void()>, float) {
    GetGameObject().SetActive(true);
}

void SimpleSplash::Remove(std::function<void()>, float) {
    GetGameObject().SetActive(false);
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
