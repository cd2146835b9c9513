#include "framework/corvane/ui/Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/corvane/ui/Faders.h"

namespace corvane::ui {

void Window::Show() {
    // A closing window is on its way out: showing or hiding it would cut its fade-out short
    // and leave it on screen, forgotten by the builder and unable to close.
    if (closing_)
        return;
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    Opening.Invoke();
    Fader().FadeIn([self = engine::Handle<Window>(this)] {
        if (Window* window = self.Get())
            window->FinishOpening();
    });
}

void Window::Open(std::shared_ptr<IWindowOptions> options) {
    if (options)
        ShowWithOptions(std::move(options));
    else
        ShowWithoutOptions();
}

void Window::FinishOpening() {
    isHidden_ = false;
    Opened.Invoke();
    OnWindowOpened();
}

void Window::Close() {
    if (IsStatic() || closing_ || IsDestroying() || GetGameObject().IsDestroying())
        return;
    // Set before anything runs: a second click during `BeforeClosing` or the fade-out must
    // not close (and fire the window's signals) again.
    closing_ = true;
    BeforeClosing();
    Closing.Invoke();
    Fader().FadeOut([self = engine::Handle<Window>(this)] {
        if (Window* window = self.Get())
            window->FinishClosing();
    });
}

void Window::FinishClosing() {
    Closed.Invoke();
    GetGameObject().GetWorld().Destroy(&GetGameObject());
}

void Window::Hide() {
    if (closing_)
        return;
    isHidden_ = true;
    Fader().FadeOut([self = engine::Handle<Window>(this)] {
        if (Window* window = self.Get())
            window->GetGameObject().SetActive(false);
    });
}

void Window::ShowWithOptions(std::shared_ptr<IWindowOptions>) {
    engine::Log::Error("Window " + ToString() +
                       " can not parse any options, use Window<T> instead");
}

void Window::AnchorToPoint(const engine::Vec3& point) {
    engine::Camera* camera = engine::Camera::Main();
    auto* rect = GetComponent<engine::RectTransform>();
    if (camera == nullptr || rect == nullptr)
        return;
    const engine::Vec3 screen =
        camera->WorldToScreenPoint(point, static_cast<float>(engine::Screen::Width()),
                                   static_cast<float>(engine::Screen::Height()));
    rect->MovePivotToScreenPoint(engine::Vec2(screen));
}

UiFader& Window::Fader() {
    if (auto* fader = GetComponent<UiFader>())
        return *fader;
    return *GetGameObject().AddComponent<DefaultFader>();
}

std::string Window::ToString() const {
    return GetGameObject().GetName() + " (" + engine::ComponentRegistry::TypeName(typeid(*this)) +
           ")";
}

}  // namespace corvane::ui
