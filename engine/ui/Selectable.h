#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// Base of controls that react to clicks: interactable unless switched off here or by a
/// `CanvasGroup` above. A control that is not interactable still catches the pointer, so a
/// click on it does nothing.
class Selectable : public Component, public IPointerClickHandler {
public:
    /// Default true.
    bool interactable = true;
    /// The graphic tinted grey while not interactable; optional.
    Handle<Graphic> targetGraphic;

    /// `interactable`, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
};

}  // namespace engine
