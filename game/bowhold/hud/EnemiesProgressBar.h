#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {
class SignalBus;
}
namespace corvane::ui {
class ProgressBar;
}

namespace game::bowhold {

/// The battle HUD's enemies-remaining bar: full at the start, animated down to the share of
/// the level's enemies still alive.
class EnemiesProgressBar : public engine::Component {
public:
    /// The first `ProgressBar` among the children when not set.
    engine::Handle<corvane::ui::ProgressBar> progressBar;
    /// Smallest change of the shown share that moves the bar. Default 0.001.
    float progressThreshold = 0.001f;
    float lastUpdateProgress = 0.0f;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("progressBar", &EnemiesProgressBar::progressBar);
        f.Field("progressThreshold", &EnemiesProgressBar::progressThreshold);
    }

private:
    void OnLevelProgress(float progress);

    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Subscription progressChanged_;
};

}  // namespace game::bowhold
