#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// An on/off switch flipped by clicks. `graphic` (the check mark) is enabled exactly while on.
class Toggle : public Selectable {
public:
    /// Initial state. Default false.
    bool isOn = false;
    Handle<Graphic> graphic;
    /// Raised with the new state whenever it changes through `SetIsOn` or a click.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;
    void OnPointerClick(const PointerEventData& data) override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("isOn", &Toggle::isOn);
        f.Field("interactable", &Toggle::interactable);
        f.Field("targetGraphic", &Toggle::targetGraphic);
        f.Field("graphic", &Toggle::graphic);
        DescribeColors(f);
    }

private:
    void ShowState();
};

}  // namespace engine
