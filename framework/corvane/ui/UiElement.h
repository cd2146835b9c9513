#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace corvane::ui {

/// A UI component that takes pointer clicks on its object.
class UiElement : public engine::Component, public engine::IPointerClickHandler {
public:
    bool IsHidden() const { return isHidden_; }
    /// Whether a drag that starts on it is kept from the game's input. Default true.
    virtual bool IsBlockingDrag() const { return true; }
    void OnPointerClick(const engine::PointerEventData&) override {}

protected:
    bool isHidden_ = false;
};

}  // namespace corvane::ui
