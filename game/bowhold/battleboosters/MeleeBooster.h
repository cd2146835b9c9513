#pragma once

#include <memory>

#include "game/bowhold/battleboosters/Booster.h"

namespace game::bowhold {

/// Sends the castle's melee detachment out; they join the player's units.
class MeleeBooster : public Booster {
public:
    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<IBoostersProvider> boostersProvider,
                std::shared_ptr<ILevelViewProvider> levelViewProvider) {
        InjectBooster(std::move(signalBus), std::move(boostersProvider));
        levelViewProvider_ = std::move(levelViewProvider);
    }

    configs::BoosterType Type() const override { return configs::BoosterType::Melee; }
    /// Throws `std::runtime_error`, spending nothing, when no castle is in place.
    void Execute() override;

private:
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
};

}  // namespace game::bowhold
