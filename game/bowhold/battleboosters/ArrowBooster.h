#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/bowhold/battleboosters/Booster.h"
#include "game/bowhold/weapons/ArrowType.h"

namespace game::bowhold {

class IArrowsTypeProvider;
class IPlayerInput;

/// Loads a special arrow for the next release. The button's cooldown starts only once that
/// release happened; meanwhile the other arrow boosters are blocked, until the same release.
class ArrowBooster : public Booster {
public:
    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<IBoostersProvider> boostersProvider,
                std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider,
                std::shared_ptr<IPlayerInput> playerInput) {
        InjectBooster(std::move(signalBus), std::move(boostersProvider));
        arrowsTypeProvider_ = std::move(arrowsTypeProvider);
        playerInput_ = std::move(playerInput);
    }

    /// Starts listening for the other arrow boosters' use.
    void Initialize() override;
    void Execute() override;
    /// The arrow the next release shoots after a use.
    virtual game::bowhold::ArrowType ArrowType() const = 0;
    /// The arrow kinds whose use blocks this one.
    const std::vector<configs::BoosterType>& OtherArrowBoosters() const {
        return otherArrowBoosters_;
    }

private:
    void OnOtherUsed(configs::BoosterType type);

    std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider_;
    std::shared_ptr<IPlayerInput> playerInput_;
    std::vector<configs::BoosterType> otherArrowBoosters_ = {configs::BoosterType::FireArrows,
                                                             configs::BoosterType::FireworkArrows,
                                                             configs::BoosterType::IceArrows};
    engine::Subscription boosterUsed_;
    engine::Subscription shotAfterUse_;
    engine::Subscription shotWhileBlocked_;
};

class FireArrowsBooster : public ArrowBooster {
public:
    configs::BoosterType Type() const override { return configs::BoosterType::FireArrows; }
    game::bowhold::ArrowType ArrowType() const override { return game::bowhold::ArrowType::Fire; }
};

class FireworkArrowsBooster : public ArrowBooster {
public:
    configs::BoosterType Type() const override { return configs::BoosterType::FireworkArrows; }
    game::bowhold::ArrowType ArrowType() const override {
        return game::bowhold::ArrowType::Firework;
    }
};

class IceArrowsBooster : public ArrowBooster {
public:
    configs::BoosterType Type() const override { return configs::BoosterType::IceArrows; }
    game::bowhold::ArrowType ArrowType() const override { return game::bowhold::ArrowType::Ice; }
};

}  // namespace game::bowhold
