#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Button;
}

namespace game::bowhold {

class GamePause;

/// The pause menu: the game holds still while it is open (from the moment it starts opening
/// until it starts closing). "ResumeButton" closes it, "SettingsButton" opens the settings on
/// top (its own opener), "QuitButton" leaves the game as closing the program's window does.
class PauseWindow : public corvane::ui::Window {
public:
    engine::Handle<engine::Button> resumeButton;
    engine::Handle<engine::Button> quitButton;

    void Inject(std::shared_ptr<GamePause> pause);

    void Start() override;
    void BeforeClosing() override;
    void OnDestroy() override;

    /// Closes the window; the game goes on.
    void Resume();
    /// Asks the program to quit at the end of the frame; the saves made so far are on disk by
    /// the time it has shut down.
    void Quit();

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("resumeButton", &PauseWindow::resumeButton);
        f.Field("quitButton", &PauseWindow::quitButton);
    }

private:
    void HoldPause(bool hold);

    std::shared_ptr<GamePause> pause_;
    bool holdsPause_ = false;
    engine::Subscription opening_;
    engine::Subscription resume_;
    engine::Subscription quit_;
};

}  // namespace game::bowhold
