/*
 * Runs the timed revive offer, from the countdown to a single answer. `Start` takes the duration
 * from the config and binds the button, and `Update` counts down until `Refuse`. `TryRevive`
 * pauses that countdown while an ad is shown, then either goes on to `Revive` or resumes the
 * offer. `answered_` is shared by both outcomes, so the first one wins.
 */
#include "game/levelbased/revive/ReviveWindow.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/advertising/IAdEventTracker.h"
#include "game/configs/LevelBasedConfigs.h"

namespace game::levelbased {

void ReviveWindow::Inject(engine::Optional<corvane::advertising::IAdEventTracker> ads,
                          std::shared_ptr<configs::LevelBasedConfigs> configs) {
    ads_ = std::move(ads.value);
    configs_ = std::move(configs);
}

void ReviveWindow::Start() {
    startTime_ = time_ = configs_->ReviveConfig.Duration;
    counting_ = true;
    ShowTime();
    if (engine::Button* button = reviveButton.Get())
        clicked_ = button->onClick.Subscribe([this] { static_cast<void>(TryRevive()); });
}

void ReviveWindow::Update() {
    if (!counting_)
        return;
    time_ -= engine::Engine::Get().GetTime().deltaTime;
    ShowTime();
    if (time_ <= 0.0f)
        Refuse();
}

void ReviveWindow::ShowTime() {
    const float left = std::max(time_, 0.0f);
    // Rounding up shows 5 at 4.2 seconds left, and 0 appears only once the time is out.
    if (engine::Text* label = secondsLabel.Get())
        label->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    // A zero duration runs out on the first frame; its bar is empty from the start.
    if (engine::UiImage* fill = fillImage.Get())
        fill->SetFillAmount(startTime_ > 0.0f ? left / startTime_ : 0.0f);
}

bool ReviveWindow::AdReady() const {
    return ads_ != nullptr && ads_->HasRewardedVideoAndNotCapped(kPlacement);
}

void ReviveWindow::SetButtonInteractable(bool value) {
    if (engine::Button* button = reviveButton.Get())
        button->SetInteractable(value);
}

engine::Task<void> ReviveWindow::TryRevive() {
    if (answered_ || !counting_)
        co_return;
    SetButtonInteractable(false);
    // Stops `Update` from refusing during the ad, and makes a second call return at the guard
    // above.
    counting_ = false;
    bool watched = false;
    if (AdReady()) {
        // The window may be destroyed while the ad plays, so the handle is checked before members
        // are touched again, and the local `ads` keeps the tracker alive meanwhile.
        engine::Handle<ReviveWindow> self(this);
        std::shared_ptr<corvane::advertising::IAdEventTracker> ads = ads_;
        try {
            engine::Task<corvane::advertising::AdWatchResult> show =
                ads->ShowRewardedAd(kPlacement);
            const corvane::advertising::AdWatchResult result = co_await show;
            watched = result == corvane::advertising::AdWatchResult::Watched;
        } catch (const std::exception& error) {
            // A failed show counts as not watched, so the offer stays usable.
            engine::Log::Error(std::string("Revive ad failed: ") + error.what());
        }
        if (!self.IsAlive())
            co_return;
    }
    if (watched) {
        Revive();
        co_return;
    }
    // A refusal during the ad has already answered, so the countdown must not restart.
    counting_ = !answered_;
    // With no further ad ready the button stays disabled and the countdown runs on to the refusal.
    SetButtonInteractable(AdReady());
}

void ReviveWindow::Revive() {
    if (answered_)
        return;
    answered_ = true;
    counting_ = false;
    Close();
    if (Options() && Options()->OnSuccess)
        Options()->OnSuccess();
}

void ReviveWindow::Refuse() {
    if (answered_)
        return;
    answered_ = true;
    if (Options() && Options()->OnReject)
        Options()->OnReject();
    counting_ = false;
    Close();
}

}  // namespace game::levelbased
