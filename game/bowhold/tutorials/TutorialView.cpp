/*
 * Hides the hint first, so it stays hidden on levels that are not tutorials. On tutorial levels
 * the preview's end shows it and the first drag removes it.
 */
#include "game/bowhold/tutorials/TutorialView.h"

#include "engine/core/GameObject.h"
#include "game/bowhold/installer/GameSignals.h"

namespace game::bowhold {

void TutorialView::Start() {
    Hide();
    const int level = levels_->CurrentLevelNumber();
    if (!order_->GetLevelOrderByNumber(level).IsTutorial())
        return;
    previewEnded_ = bus_->Subscribe<PreviewEnded>([this](const PreviewEnded&) { Show(); });
    dragStarted_ = input_->OnStart.Subscribe([this] {
        Hide();
        // Dropping both subscriptions makes this final: if the drag comes before the preview ends,
        // the hint never appears.
        previewEnded_.Reset();
        dragStarted_.Reset();
    });
}

bool TutorialView::IsShown() const {
    return Content().ActiveInHierarchy();
}

engine::GameObject& TutorialView::Content() const {
    engine::GameObject* shown = content.Get();
    return shown != nullptr ? *shown : GetGameObject();
}

void TutorialView::Show() {
    Content().SetActive(true);
}

void TutorialView::Hide() {
    Content().SetActive(false);
}

}  // namespace game::bowhold
