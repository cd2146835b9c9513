/*
 * Declares the builder that joins the order and config lookups into a level, holding no state
 * between calls.
 */
#pragma once

#include <memory>

#include "game/levelbased/levels/ILevelProviders.h"

namespace game::levelbased {

class LevelBuilder : public ILevelBuilder {
public:
    using Interfaces = engine::InterfaceList<ILevelBuilder>;

    // Both providers have to be set before the first `BuildLevel`, which calls each.
    void Inject(std::shared_ptr<ILevelOrderProvider> orders,
                std::shared_ptr<ILevelConfigProvider> configs) {
        orders_ = std::move(orders);
        configs_ = std::move(configs);
    }
    std::shared_ptr<Level> BuildLevel(int levelNumber) override;

private:
    std::shared_ptr<ILevelOrderProvider> orders_;
    std::shared_ptr<ILevelConfigProvider> configs_;
};

}  // namespace game::levelbased
