/*
 * Fills the placeholder ad from its options and reports one answer, from a button, a direct call
 * or destruction. Widgets that are not assigned are skipped.
 */
#include "framework/corvane/advertising/providers/FakeAdWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace corvane::advertising {

void FakeAdWindow::Prepare() {
    const FakeAdWindowOptions& options = *Options();
    if (engine::Text* text = placementText.Get())
        text->SetText(options.Placement);
    if (engine::GameObject* marker = rewardMarker.Get())
        marker->SetActive(options.Rewarded);
    if (engine::Button* watch = watchButton.Get())
        watchClick_ = watch->onClick.Subscribe([this] { Answer(true); });
    if (engine::Button* cancel = cancelButton.Get())
        cancelClick_ = cancel->onClick.Subscribe([this] { Answer(false); });
}

void FakeAdWindow::Answer(bool watch) {
    if (answered_)
        return;
    // Set before the event is raised, so a handler that answers again, or the destruction that
    // follows Close, cannot raise it twice.
    answered_ = true;
    Answered.Invoke(watch);
    Close();
}

void FakeAdWindow::OnDestroy() {
    if (!answered_) {
        answered_ = true;
        Answered.Invoke(false);
    }
}

}  // namespace corvane::advertising
