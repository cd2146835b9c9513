#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/bowhold/autoplay/UiClicker.h"
#include "game/levelbased/windows/HomeWindow.h"
#include "game/levelbased/windows/ResultWindows.h"

namespace gametest {

/// Clicks the control named `name` through the UI system's pointer path (press and release
/// over its centre), as a person's click would reach it; false when it is not on the screen
/// or something covers it.
inline bool ClickControl(std::string_view name) {
    engine::UiSystem* ui = engine::UiSystem::TryGet();
    if (ui == nullptr)
        return false;
    std::optional<engine::Vec2> point = game::bowhold::autoplay::FindClickPoint(*ui, name);
    if (!point)
        return false;
    ui->PointerDown(*point);
    ui->PointerUp(*point);
    return true;
}

/// Presses on through the level windows once each has been open for `delayFrames` steps (its
/// fade-in is over): Play on the home window, Next on the completed one, Restart on the failed
/// one. Stepped before every frame; it notes every click so a test can tell which windows the
/// level went through.
class LevelWindowsPresser {
public:
    void Step(const corvane::ui::UiBuilder& builder) {
        Press<game::levelbased::HomeWindow>(builder, "PlayButton");
        Press<game::levelbased::LevelCompletedWindow>(builder, "NextButton");
        Press<game::levelbased::LevelFailedWindow>(builder, "RestartButton");
    }

    int delayFrames = 15;
    std::vector<std::string> clicks;

private:
    template <typename W>
    void Press(const corvane::ui::UiBuilder& builder, const std::string& button) {
        int& seen = seenFrames_[button];
        seen = builder.FindWindow<W>() != nullptr ? seen + 1 : 0;
        if (seen > delayFrames && ClickControl(button))
            clicks.push_back(button);
    }

    std::map<std::string, int> seenFrames_;
};

}  // namespace gametest
