#pragma once

#include <map>
#include <memory>

#include "game/levelbased/levels/ILevelProviders.h"

namespace game::levelbased {

/// Tutorial levels, then main levels, then a tail that repeats the last main level, loops from
/// `CyclingStartNumber` or picks main levels at random from `RandomStartNumber`. The order of a
/// number is kept for the whole run, random picks included.
class LevelOrderProvider : public ILevelOrderProvider {
public:
    using Interfaces = engine::InterfaceList<ILevelOrderProvider>;

    void Inject(std::shared_ptr<configs::LevelBasedConfigs> configs) {
        configs_ = std::move(configs);
    }
    /// Throws `LevelConfigError` for a number below 1 or an order without main levels.
    configs::LevelOrder GetLevelOrderByNumber(int levelNumber) override;

private:
    configs::LevelOrder Compute(int levelNumber) const;

    std::shared_ptr<configs::LevelBasedConfigs> configs_;
    std::map<int, configs::LevelOrder> cache_;
};

}  // namespace game::levelbased
