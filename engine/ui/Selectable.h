#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// What a control shows: the pointer away, over it, pressing it, or the control switched off.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// Base of controls that react to clicks: interactable unless switched off here or by a
/// `CanvasGroup` above. A control that is not interactable still catches the pointer, so a
/// click on it does nothing. Its target graphic is tinted by its state, as desktop controls
/// are: a shade darker under the pointer, darker still while pressed, grey and faded while
/// switched off.
class Selectable : public Component, public IPointerClickHandler, public IPointerStateHandler {
public:
    /// Default true.
    bool interactable = true;
    /// The graphic tinted by the state; optional.
    Handle<Graphic> targetGraphic;
    /// Tints multiplied into the target graphic's colour, RGBA 0-1.
    Vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Default 0.9 grey, so hovering shows on white and on light images.
    Vec4 highlightedColor{0.9f, 0.9f, 0.9f, 1.0f};
    /// Default 0.78 grey.
    Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    /// Default 0.78 grey at half opacity.
    Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// `interactable`, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// Pressed only while the press that started on it is held with the pointer over it.
    SelectionState CurrentState() const;
    /// The tint of the current state.
    const Vec4& StateColor() const;

    void OnPointerEnter() override { hovered_ = true; }
    void OnPointerExit() override { hovered_ = false; }
    void OnPointerDown() override { pressed_ = true; }
    void OnPointerUp() override { pressed_ = false; }
    /// A control switched off forgets the pointer.
    void OnDisable() override;

    template <typename F>
    static void DescribeColors(F& f) {
        f.Field("normalColor", &Selectable::normalColor);
        f.Field("highlightedColor", &Selectable::highlightedColor);
        f.Field("pressedColor", &Selectable::pressedColor);
        f.Field("disabledColor", &Selectable::disabledColor);
    }

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
