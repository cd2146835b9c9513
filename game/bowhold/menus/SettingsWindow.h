#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Button;
}

namespace game::bowhold {

/// The player's settings: the music, sounds, vibrations and usage statistics toggles (each a
/// setting's own toggle component on the template) and "CloseButton", which closes the window.
class SettingsWindow : public corvane::ui::Window {
public:
    engine::Handle<engine::Button> closeButton;

    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("closeButton", &SettingsWindow::closeButton);
    }

private:
    engine::Subscription close_;
};

}  // namespace game::bowhold
