/*
 * Shows a short message and closes it after its lifetime. Prepare compares the wanted text with
 * the other live pop-ups, fills the label and starts the timer; destruction stops the timer.
 */
#include "framework/corvane/ui/InfoPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace corvane::ui {

void InfoPopUp::Prepare() {
    const std::string& wanted = Options()->Text;
    if (ShowsSameTextElsewhere(wanted))
        GetGameObject().GetWorld().Destroy(&GetGameObject());
    // Recorded for the scans of later pop-ups, which compare their text with this one.
    shown_ = wanted;
    if (engine::Text* label = text.Get())
        label->SetText(shown_);
    expiry_ = engine::Tweens::DelayedCall(lifetime,
                                          [self = engine::Handle<InfoPopUp>(this)] {
                                              if (InfoPopUp* popUp = self.Get())
                                                  popUp->Close();
                                          })
                  .SetTarget(*this)
                  .SetUnscaledTime();
}

bool InfoPopUp::ShowsSameTextElsewhere(const std::string& wanted) const {
    for (const InfoPopUp* other : GetGameObject().GetWorld().FindAll<InfoPopUp>()) {
        // Pop-ups already being destroyed do not count, so a message can be shown again while its
        // predecessor is on its way out.
        if (other != this && !other->IsDestroying() && !other->GetGameObject().IsDestroying() &&
            other->Shown() == wanted)
            return true;
    }
    return false;
}

void InfoPopUp::OnDestroy() {
    expiry_.Kill();
}

}  // namespace corvane::ui
