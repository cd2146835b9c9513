#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/ui/ProgressBar.h"

namespace talvo::damage {
class DamageHandler;
}

namespace game::bowhold {

/// The castle's health over the castle: a progress bar that follows the castle's pool, shown
/// from the level's start and gone with the castle's fall. It sits in the castle it shows.
class CastleHealthbar : public engine::Component {
public:
    /// Default: the first progress bar below the health bar's object.
    engine::Handle<corvane::ui::ProgressBar> progressBar;

    void Inject(engine::Optional<engine::SignalBus> signalBus);
    void Awake() override;
    void Start() override;

    /// Activates the progress bar's object.
    void Show();
    /// Deactivates the health bar's own object.
    void Hide();

    template <typename F>
    static void Describe(F& f) {
        f.Field("progressBar", &CastleHealthbar::progressBar);
    }

private:
    void UpdateBar();

    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Handle<talvo::damage::DamageHandler> health_;
    engine::Subscription levelStarted_;
    engine::Subscription damageTaken_;
    engine::Subscription death_;
};

}  // namespace game::bowhold
