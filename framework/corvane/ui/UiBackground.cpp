/*
 * Passes the first click on the darkening to ClickAction and removes the object when the followed
 * window starts closing.
 */
#include "framework/corvane/ui/UiBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/Window.h"

namespace corvane::ui {

void UiBackground::Awake() {
    FindParts();
    if (engine::Button* b = button.Get())
        click_ = b->onClick.Subscribe([this] { OnClick(); });
}

void UiBackground::FindParts() {
    if (!button)
        button = GetComponent<engine::Button>();
    if (!image)
        image = GetComponent<engine::UiImage>();
}

void UiBackground::OnClick() {
    if (clicked)
        return;
    // Set before the action runs, so a click raised from within it is ignored too.
    clicked = true;
    if (ClickAction)
        ClickAction();
}

void UiBackground::MakeTransparent() {
    // Looked up here too, so the call does not depend on Awake having run.
    FindParts();
    if (engine::UiImage* i = image.Get())
        i->color.a = 0.0f;
}

void UiBackground::FollowWindow(Window& window) {
    windowClosing_ = window.Closing.Subscribe([this] {
        if (!IsDestroying())
            GetGameObject().GetWorld().Destroy(&GetGameObject());
    });
}

}  // namespace corvane::ui
