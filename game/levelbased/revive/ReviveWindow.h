#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace corvane::advertising {
class IAdEventTracker;
}

namespace game::configs {
class LevelBasedConfigs;
}

namespace game::levelbased {

struct ReviveWindowOptions : corvane::ui::IWindowOptions {
    /// The player let the offer go (or its time ran out).
    std::function<void()> OnReject;
    /// A rewarded ad was watched to the end.
    std::function<void()> OnSuccess;
};

/// The revive offer: counts `ReviveConfig.Duration` seconds of game time down in
/// `secondsLabel` (whole seconds, rounded up) and `fillImage`, and refuses when it runs out.
/// `reviveButton` shows a rewarded ad (placement "Revive"); the countdown pauses while it plays,
/// and only `Watched` revives (`Clicked` does not). Each window answers once: `OnSuccess` or
/// `OnReject`.
class ReviveWindow : public corvane::ui::TypedWindow<ReviveWindowOptions> {
public:
    static constexpr const char* kPlacement = "Revive";

    engine::Handle<engine::Text> secondsLabel;
    engine::Handle<engine::UiImage> fillImage;
    engine::Handle<engine::Button> reviveButton;

    /// Without an advertiser no ad is ever available.
    void Inject(engine::Optional<corvane::advertising::IAdEventTracker> ads,
                std::shared_ptr<configs::LevelBasedConfigs> configs);
    void Start() override;
    void Update() override;

    /// Gives the offer up: `OnReject`, then the window closes. Ignored once answered.
    void Refuse();
    /// Shows the rewarded ad; bound to `reviveButton`.
    engine::Task<void> TryRevive();

    float StartTime() const { return startTime_; }
    /// Seconds left.
    float TimeLeft() const { return time_; }
    bool IsCounting() const { return counting_; }

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("secondsLabel", &ReviveWindow::secondsLabel);
        f.Field("fillImage", &ReviveWindow::fillImage);
        f.Field("reviveButton", &ReviveWindow::reviveButton);
    }

protected:
    void Prepare() override {}

private:
    bool AdReady() const;
    void ShowTime();
    void Revive();
    void SetButtonInteractable(bool value);

    std::shared_ptr<corvane::advertising::IAdEventTracker> ads_;
    std::shared_ptr<configs::LevelBasedConfigs> configs_;
    float startTime_ = 0.0f;
    float time_ = 0.0f;
    bool counting_ = false;
    bool answered_ = false;
    engine::Subscription clicked_;
};

}  // namespace game::levelbased
