#include "game/bowhold/hud/EnemiesProgressBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "game/bowhold/battlefield/BattleSignals.h"

namespace game::bowhold {

void EnemiesProgressBar::Awake() {
    if (progressBar.Get() == nullptr) {
        progressBar = engine::Handle<corvane::ui::ProgressBar>(
            GetGameObject().GetComponentInChildren<corvane::ui::ProgressBar>(true));
    }
    if (signalBus_ == nullptr)
        return;
    progressChanged_ = signalBus_->Subscribe<LevelProgressChanged>(
        [this](const LevelProgressChanged& s) { OnLevelProgress(s.currentProgress); });
}

void EnemiesProgressBar::Start() {
    // The bar starts full, and so does the share it compares against: a level whose only
    // enemy dies first still drains the bar.
    lastUpdateProgress = 1.0f;
    if (corvane::ui::ProgressBar* bar = progressBar.Get())
        bar->Init(1.0f);
}

void EnemiesProgressBar::OnLevelProgress(float progress) {
    const float alive = 1.0f - progress;
    if (std::abs(alive - lastUpdateProgress) < progressThreshold)
        return;
    if (corvane::ui::ProgressBar* bar = progressBar.Get())
        static_cast<void>(bar->UpdateProgressTo(alive));  // the animation runs on its own
    lastUpdateProgress = alive;
}

void EnemiesProgressBar::OnDestroy() {
    progressChanged_.Reset();
}

}  // namespace game::bowhold
