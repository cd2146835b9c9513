#pragma once

#include <memory>

#include "game/bowhold/battleboosters/Booster.h"
#include "game/bowhold/obstacles/ObstacleType.h"

namespace game::bowhold {

/// Places an obstacle preset at the castle's first free obstacle slot.
class ObstacleBooster : public Booster {
public:
    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<IBoostersProvider> boostersProvider,
                std::shared_ptr<ILevelViewProvider> levelViewProvider) {
        InjectBooster(std::move(signalBus), std::move(boostersProvider));
        levelViewProvider_ = std::move(levelViewProvider);
    }

    virtual game::bowhold::ObstacleType ObstacleType() const = 0;
    /// Throws, spending nothing, when no castle is in place or it cannot take the obstacle.
    void Execute() override;

private:
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
};

class MineBooster : public ObstacleBooster {
public:
    configs::BoosterType Type() const override { return configs::BoosterType::Mine; }
    game::bowhold::ObstacleType ObstacleType() const override {
        return game::bowhold::ObstacleType::Mine;
    }
};

class BarricadeBooster : public ObstacleBooster {
public:
    configs::BoosterType Type() const override { return configs::BoosterType::Barricade; }
    game::bowhold::ObstacleType ObstacleType() const override {
        return game::bowhold::ObstacleType::Barricade;
    }
};

}  // namespace game::bowhold
