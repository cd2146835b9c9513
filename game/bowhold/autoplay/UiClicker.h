#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class InputSystem;
class UiSystem;
}  // namespace engine

namespace game::bowhold::autoplay {

/// The screen point where a person would click the control named `name`: the centre of its
/// rectangle, when the control is active and interactable and the pointer there would reach it
/// (nothing else on top). None otherwise.
std::optional<engine::Vec2> FindClickPoint(const engine::UiSystem& ui, std::string_view name);

/// Clicks the first of `buttons` that can be clicked, as a person's mouse would: it waits until
/// the same control has been on the screen for `delayFrames` steps (so a window's fade-in
/// ends), presses the pointer over it through the input system, and releases it on the next
/// step. Stepped once a frame.
class UiClicker {
public:
    UiClicker(engine::InputSystem& input, const engine::UiSystem& ui,
              std::vector<std::string> buttons);

    /// Frames a control must stay clickable before it is pressed. Default 20.
    int delayFrames = 20;

    /// The controls to click from the next step on, first clickable first.
    void SetButtons(std::vector<std::string> buttons) { buttons_ = std::move(buttons); }
    /// One step; the name of the control released in it, else empty.
    std::string Update();
    /// True between a press and its release.
    bool IsPressing() const { return pressing_; }

private:
    engine::InputSystem& input_;
    const engine::UiSystem& ui_;
    std::vector<std::string> buttons_;
    std::string seen_;
    int seenFrames_ = 0;
    bool pressing_ = false;
    engine::Vec2 point_{0.0f};
};

}  // namespace game::bowhold::autoplay
