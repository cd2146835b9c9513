/*
 * Saves the label's authored text as a format before blanking it; UpdateParameters fills that
 * format, so Start has to run first.
 */
#include "game/bowhold/hud/LastShootParametersView.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace game::bowhold {

void LastShootParametersView::Start() {
    engine::Text* label = lastShootText.Get();
    if (label == nullptr)
        return;
    angleFormat = label->GetText();
    label->SetText("");
}

void LastShootParametersView::UpdateParameters(int force, int angle) {
    if (engine::Text* label = lastShootText.Get())
        label->SetText(engine::Format(angleFormat, force, angle));
}

}  // namespace game::bowhold
