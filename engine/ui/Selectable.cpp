/*
 * Derives a control's state on demand from its pointer flags and the canvas groups above it, and
 * picks the tint from that state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled())
        return false;
    for (const GameObject* o = &GetGameObject(); o != nullptr; o = o->GetParent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled())
                continue;
            if (!group->interactable)
                return false;
            // Checked after the group's own flag, so such a group can still block the control but
            // shields it from groups further up.
            if (group->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    // A held press shows Normal while the pointer is away and Pressed again when it returns.
    if (hovered_)
        return pressed_ ? SelectionState::Pressed : SelectionState::Highlighted;
    return SelectionState::Normal;
}

const Vec4& Selectable::StateColor() const {
    switch (CurrentState()) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Disabled:
            return disabledColor;
        default:
            return normalColor;
    }
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
}

}  // namespace engine
