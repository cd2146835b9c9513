#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/configs/BoosterConfigs.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class BoosterView;
class IBoosterFactory;
class IBoostersProvider;
class IPlayerInput;

/// The game window's column of battle buttons: one per kind taken into the battle, created
/// when the level preview ends; hidden while the player's aim is switched off (a volley in
/// flight).
class BoostersPanel : public engine::Component {
public:
    /// Canvas units from one button's place to the next one's; the first keeps the template's
    /// place. Default one button and a gap down.
    engine::Vec2 spacing{0.0f, -116.0f};

    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<IPlayerInput> playerInput,
                std::shared_ptr<IBoosterFactory> boosterFactory,
                std::shared_ptr<IBoostersProvider> boostersProvider);

    /// The kinds taken into the battle, in button order.
    const std::vector<configs::BoosterType>& BoosterTypes() const;
    /// The buttons created so far that still exist, in order; they live as long as the panel.
    std::vector<BoosterView*> Boosters() const;
    /// Fired once the buttons exist (also when there are none), with all of them.
    engine::Event<const std::vector<BoosterView*>&>& OnBoostersCreated() {
        return onBoostersCreated_;
    }

    /// Listens from its creation, so a preview that ends in the window's first frame still
    /// brings the buttons.
    void Awake() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("spacing", &BoostersPanel::spacing);
    }

private:
    void CreateBoosters();
    void SetShown(bool shown);

    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<IPlayerInput> playerInput_;
    std::shared_ptr<IBoosterFactory> boosterFactory_;
    std::shared_ptr<IBoostersProvider> boostersProvider_;
    std::vector<engine::Handle<BoosterView>> boosters_;
    bool created_ = false;
    engine::Event<const std::vector<BoosterView*>&> onBoostersCreated_;
    engine::Subscription previewEnded_;
    engine::Subscription inputEnabled_;
    engine::Subscription inputDisabled_;
};

}  // namespace game::bowhold
