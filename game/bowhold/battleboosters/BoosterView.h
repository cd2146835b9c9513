#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/bowhold/battleboosters/BoosterState.h"
#include "game/bowhold/battleboosters/IBooster.h"
#include "game/configs/BoosterConfigs.h"

namespace engine {
class GameObject;
class SignalBus;
}  // namespace engine
namespace corvane::core {
class IFrameRoutineProvider;
}

namespace game::bowhold {

class BuyButton;
class IBoostersProvider;
class IShop;
class ShopItem;
struct BoosterIconProvider;

/// One battle button: the kind's icon and stack, a press that spends a booster, the cooldown
/// that follows its effect, the blocked overlay of arrow boosters and, for an empty stack of an
/// unlocked kind, a buy button. Created by the booster factory, which calls `Init`.
class BoosterView : public engine::Component {
public:
    /// The press; `Select` runs on its clicks.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::UiImage> boughtIcon;
    engine::Handle<engine::UiImage> disableIcon;
    engine::Handle<engine::UiImage> absentIcon;
    engine::Handle<engine::UiImage> outline;
    /// Drawn filled: 1 when the cooldown starts, 0 when it is over.
    engine::Handle<engine::UiImage> filler;
    engine::Handle<engine::Text> amountLabel;
    /// Holds the count; shown while the stack is not empty.
    engine::Handle<engine::GameObject> amount;
    engine::Handle<game::bowhold::BuyButton> buyButton;
    /// Covers the button while the booster is blocked.
    engine::Handle<engine::GameObject> blocked;

    void Inject(std::shared_ptr<IBoostersProvider> boosters, std::shared_ptr<IShop> shop,
                std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<BoosterIconProvider> icons,
                std::shared_ptr<corvane::core::IFrameRoutineProvider> routines);

    /// Takes the booster (owned from now on) and its cooldown in seconds, sets the kind's
    /// icons and the buy button, and shows the current state.
    void Init(std::unique_ptr<IBooster> booster, float cooldownTime);

    /// The press: spends a booster and starts its effect; does nothing unless `CanUse()`.
    void Select();
    /// The stack is not empty, the button is in `Default` and its booster is not blocked.
    bool CanUse() const;
    int32_t CurrentAmount() const;
    configs::BoosterType Type() const;
    BoosterState State() const { return state_; }
    float CooldownDuration() const { return cooldownDuration_; }
    /// The booster; null before `Init`.
    const IBooster* Booster() const { return booster_.get(); }

    void Start() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("button", &BoosterView::button);
        f.Field("boughtIcon", &BoosterView::boughtIcon);
        f.Field("disableIcon", &BoosterView::disableIcon);
        f.Field("absentIcon", &BoosterView::absentIcon);
        f.Field("outline", &BoosterView::outline);
        f.Field("filler", &BoosterView::filler);
        f.Field("amountLabel", &BoosterView::amountLabel);
        f.Field("amount", &BoosterView::amount);
        f.Field("buyButton", &BoosterView::buyButton);
        f.Field("blocked", &BoosterView::blocked);
    }

private:
    void UpdateView();
    void ShowBlocked();
    void StartCooldown();
    engine::Routine Cooldown();

    std::shared_ptr<IBoostersProvider> boosters_;
    std::shared_ptr<IShop> shop_;
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<BoosterIconProvider> icons_;
    std::shared_ptr<corvane::core::IFrameRoutineProvider> routines_;

    std::unique_ptr<IBooster> booster_;
    std::shared_ptr<ShopItem> item_;
    float cooldownDuration_ = 0.0f;
    BoosterState state_ = BoosterState::Default;
    engine::RoutineHandle cooldown_;
    engine::Subscription clicked_;
    engine::Subscription blockedChanged_;
    engine::Subscription activated_;
    engine::Subscription bought_;
};

}  // namespace game::bowhold
