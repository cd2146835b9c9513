/*
 * Subscribes to LevelProgressChanged in Start and passes the progress on to the staged bar once it
 * has moved far enough. ActivateGlobalProgressBar is a separate path: it builds the bar for the
 * current level, then has ArrangeRow place and number the parts. Inject must come before both,
 * since Start subscribes only when it has a bus and activation dereferences the level provider.
 */
#include "game/bowhold/hud/GameProgressBar.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "framework/corvane/ui/StagedProgressBar.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/hud/LevelPointProvider.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

void GameProgressBar::Inject(std::shared_ptr<levelbased::ILevelProvider> levelProvider,
                             std::shared_ptr<engine::SignalBus> signalBus,
                             std::shared_ptr<LevelPointProvider> levelPointProvider) {
    levelProvider_ = std::move(levelProvider);
    signalBus_ = std::move(signalBus);
    levelPointProvider_ = std::move(levelPointProvider);
}

void GameProgressBar::Start() {
    if (signalBus_ == nullptr)
        return;
    progressChanged_ = signalBus_->Subscribe<LevelProgressChanged>(
        [this](const LevelProgressChanged& s) { OnLevelProgress(s.currentProgress); });
}

void GameProgressBar::ActivateGlobalProgressBar() {
    corvane::ui::StagedProgressBar* bar = stagedProgressBar.Get();
    if (bar == nullptr)
        throw std::runtime_error("game progress bar '" + GetGameObject().GetName() +
                                 "' has no stagedProgressBar");
    const int level = levelProvider_->CurrentLevelNumber();
    bar->Init(levelPointProvider_, pointsPerBar, 0);
    bar->InitStages(level, level + 5);
    // Runs after Init and InitStages because it reads currentStage and the points. Subtracting the
    // stage finds the first point's label: at level 7 with currentStage 2 it is 6, so the second
    // point reads 7.
    ArrangeRow(*bar, level - bar->currentStage + 1);
}

void GameProgressBar::ArrangeRow(corvane::ui::StagedProgressBar& bar, int firstLevel) const {
    std::vector<engine::GameObject*> row;
    for (size_t i = 0; i < bar.points.size(); ++i) {
        engine::GameObject& point = bar.points[i]->GetGameObject();
        if (auto* label = point.GetComponentInChildren<engine::Text>(true))
            label->SetText(std::to_string(firstLevel + static_cast<int>(i)));
        row.push_back(&point);
        if (i < bar.progresses.size())
            row.push_back(&bar.progresses[i]->GetGameObject());
    }
    float width = 0.0f;
    for (engine::GameObject* part : row) {
        if (auto* rect = part->GetComponent<engine::RectTransform>())
            width += rect->sizeDelta.x;
    }
    // x is the left edge of the next part, and half the part's width leads to its centre. Widths
    // 40, 100 and 40 total 180, so x starts at -90 and the centres fall at -70, 0 and 70.
    float x = -width / 2.0f;
    for (engine::GameObject* part : row) {
        if (auto* rect = part->GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition = {x + rect->sizeDelta.x / 2.0f, 0.0f};
            x += rect->sizeDelta.x;
        }
    }
}

void GameProgressBar::OnLevelProgress(float progress) {
    // Measured from the last accepted value, not the last received one, so small steps add up:
    // from 0 with threshold 0.001, 0.0004 and 0.0008 are skipped and 0.0012 goes through.
    if (std::abs(progress - lastUpdateProgress) < progressThreshold)
        return;
    if (corvane::ui::StagedProgressBar* bar = stagedProgressBar.Get())
        bar->UpdateCurrentStage(progress);
    lastUpdateProgress = progress;
}

void GameProgressBar::OnDestroy() {
    // The subscribed lambda captures `this`, so it must not outlive the component.
    progressChanged_.Reset();
}

}  // namespace game::bowhold
