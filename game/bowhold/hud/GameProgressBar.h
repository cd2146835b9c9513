#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {
class SignalBus;
}
namespace corvane::ui {
class StagedProgressBar;
}
namespace game::levelbased {
class ILevelProvider;
}

namespace game::bowhold {

struct LevelPointProvider;

/// The level progress bar of the home screen: five points and the four bars between them,
/// lit up to the current level's place in its group of `pointsPerBar`.
class GameProgressBar : public engine::Component {
public:
    engine::Handle<corvane::ui::StagedProgressBar> stagedProgressBar;
    /// Default 5.
    int pointsPerBar = 5;
    /// Seconds; kept for the templates, not read. Default 2.
    float onCompleteFillBarDuration = 2.0f;
    /// Smallest change of the level's progress that moves the bar. Default 0.001.
    float progressThreshold = 0.001f;
    float lastUpdateProgress = 0.0f;

    void Inject(std::shared_ptr<levelbased::ILevelProvider> levelProvider,
                std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<LevelPointProvider> levelPointProvider);
    void Start() override;
    void OnDestroy() override;

    /// Builds the bar for the current level n at once: five points and four bars in a row,
    /// the first n mod `pointsPerBar` points (all when that is 0) lit and the bars between
    /// lit points full. Each point's label shows the level it stands for.
    void ActivateGlobalProgressBar();

    template <typename F>
    static void Describe(F& f) {
        f.Field("stagedProgressBar", &GameProgressBar::stagedProgressBar);
        f.Field("pointsPerBar", &GameProgressBar::pointsPerBar);
        f.Field("onCompleteFillBarDuration", &GameProgressBar::onCompleteFillBarDuration);
        f.Field("progressThreshold", &GameProgressBar::progressThreshold);
    }

private:
    void OnLevelProgress(float progress);
    /// The staged bar builds its parts on one spot: this lines them up, centred, in build
    /// order (point, bar, point, ...) and numbers the points from `firstLevel`.
    void ArrangeRow(corvane::ui::StagedProgressBar& bar, int firstLevel) const;

    std::shared_ptr<levelbased::ILevelProvider> levelProvider_;
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<LevelPointProvider> levelPointProvider_;
    engine::Subscription progressChanged_;
};

}  // namespace game::bowhold
