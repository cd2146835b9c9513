/*
 * Adds a click event to a selectable element and names its fields to a visitor: the interaction
 * flag, the target graphic and the colours.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Raises `onClick` for a click while interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("interactable", &Button::interactable);
        f.Field("targetGraphic", &Button::targetGraphic);
        DescribeColors(f);
    }
};

}  // namespace engine
