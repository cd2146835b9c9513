/*
 * Keeps an on/off state and its check graphic in step; clicks go through SetIsOn, which notifies
 * listeners only on a real change, after the graphic is updated.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Awake() {
    ShowState();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::ShowState() {
    if (Graphic* check = graphic.Get())
        check->SetEnabled(isOn);
}

}  // namespace engine
