/*
 * Finds named controls on the screen and clicks them through injected pointer events.
 * FindClickPoint turns a name into a point by checking that a raycast there leads back to the same
 * control. UiClicker asks it for each name in order on every step, counts how long the first hit
 * stays the same, then presses, and releases one step later.
 */
#include "game/bowhold/autoplay/UiClicker.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace game::bowhold::autoplay {
namespace {

/// The control a click at an object would reach: the nearest selectable on it or its parents.
const engine::GameObject* ClickerControlAt(const engine::GameObject* object) {
    for (; object != nullptr; object = object->GetParent()) {
        if (object->GetComponent<engine::Selectable>() != nullptr)
            return object;
    }
    return nullptr;
}

}  // namespace

std::optional<engine::Vec2> FindClickPoint(const engine::UiSystem& ui, std::string_view name) {
    for (const engine::UiNode& node : ui.Collect(engine::Screen::Size())) {
        if (node.object->GetName() != name)
            continue;
        const auto* control = node.object->GetComponent<engine::Selectable>();
        if (control == nullptr || !control->IsInteractable())
            continue;
        // Whole pixels, as the platform reports them.
        const engine::Vec2 centre = glm::round(node.placement.ScreenRect().Center());
        // A hit on a child without its own selectable, such as a label, climbs to the button and
        // counts; a hit on something covering the button leads elsewhere and does not.
        if (ClickerControlAt(ui.Raycast(centre)) == node.object)
            return centre;
    }
    return std::nullopt;
}

UiClicker::UiClicker(engine::InputSystem& input, const engine::UiSystem& ui,
                     std::vector<std::string> buttons)
    : input_(input), ui_(ui), buttons_(std::move(buttons)) {}

std::string UiClicker::Update() {
    if (pressing_) {
        pressing_ = false;
        input_.InjectPointerUp(point_);
        seenFrames_ = 0;
        return seen_;
    }
    for (const std::string& name : buttons_) {
        std::optional<engine::Vec2> point = FindClickPoint(ui_, name);
        if (!point)
            continue;
        // Another name restarts the count at 1. With a delay of 20 the press comes on the 21st
        // step in a row.
        seenFrames_ = name == seen_ ? seenFrames_ + 1 : 1;
        seen_ = name;
        if (seenFrames_ > delayFrames) {
            point_ = *point;
            input_.InjectPointerMove(point_);
            input_.InjectPointerDown(point_);
            pressing_ = true;
        }
        return {};
    }
    seen_.clear();
    seenFrames_ = 0;
    return {};
}

}  // namespace game::bowhold::autoplay
