/*
 * Fills the label's authored text with the level number once, in Start. The result replaces the
 * format, so the label cannot be filled again.
 */
#include "game/bowhold/hud/WaveDescription.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

void WaveDescription::Start() {
    engine::Text* label = waveText.Get();
    if (label == nullptr || levelProvider_ == nullptr)
        return;
    label->SetText(engine::Format(label->GetText(), levelProvider_->CurrentLevelNumber()));
}

}  // namespace game::bowhold
