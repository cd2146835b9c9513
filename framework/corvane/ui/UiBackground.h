#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace corvane::ui {

class Window;

/// The darkening behind a window (the root of the background template, beside a `Button` and
/// an `Image`). Only its first click counts: it runs `ClickAction`, later clicks do nothing.
class UiBackground : public engine::Component {
public:
    /// Found on the object when not set.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::UiImage> image;
    bool clicked = false;
    /// Run by the first click; none by default.
    std::function<void()> ClickAction;

    void Awake() override;
    void OnClick();
    /// Makes the image fully transparent; it still catches clicks.
    void MakeTransparent();
    /// Goes (destroyed) as soon as `window` starts closing.
    void FollowWindow(Window& window);

    template <typename F>
    static void Describe(F& f) {
        f.Field("button", &UiBackground::button);
        f.Field("image", &UiBackground::image);
    }

private:
    void FindParts();

    engine::Subscription click_;
    engine::Subscription windowClosing_;
};

}  // namespace corvane::ui
