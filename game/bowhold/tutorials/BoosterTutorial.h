#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/tutorials/TutorialHand.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

class ShopItemView;

/// The choice window's tutorial, at the level where the unlocked kinds first outnumber a
/// battle's slots by one (the first listed unlocked setting unlocks at this very level): after
/// a moment the hand points at the last unlocked, unselected item; once something is selected
/// it points at the confirm button. Keeps no flag: the level alone decides.
class BoosterTutorial : public engine::Component {
public:
    /// The window's confirm button.
    engine::Handle<engine::RectTransform> chooseButton;
    /// Seconds before the hand shows. Default 1.
    float delayBeforeTutorialStart = 1.0f;

    void Inject(std::shared_ptr<TutorialHandProvider> hands, std::shared_ptr<engine::SignalBus> bus,
                std::shared_ptr<IBoostersProvider> boosters,
                std::shared_ptr<configs::BoosterConfigs> configs,
                std::shared_ptr<levelbased::ILevelProvider> levels, std::shared_ptr<IShop> shop) {
        hands_ = std::move(hands);
        bus_ = std::move(bus);
        boosters_ = std::move(boosters);
        configs_ = std::move(configs);
        levels_ = std::move(levels);
        shop_ = std::move(shop);
    }
    void Start() override;
    void OnDestroy() override;

    bool IsRunning() const { return running_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("chooseButton", &BoosterTutorial::chooseButton);
        f.Field("delayBeforeTutorialStart", &BoosterTutorial::delayBeforeTutorialStart);
    }

private:
    bool ShouldRun() const;
    engine::Routine Run();
    /// At the next item while nothing is selected, else at the confirm button.
    void PointHand();
    ShopItemView* NextUnselectedItem() const;
    TutorialHand* Hand() const { return hands_ ? hands_->Instance() : nullptr; }

    std::shared_ptr<TutorialHandProvider> hands_;
    std::shared_ptr<engine::SignalBus> bus_;
    std::shared_ptr<IBoostersProvider> boosters_;
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<IShop> shop_;
    std::vector<engine::Handle<ShopItemView>> shopItemViews_;
    bool running_ = false;
    bool handShown_ = false;
    engine::Subscription selected_;
};

}  // namespace game::bowhold
