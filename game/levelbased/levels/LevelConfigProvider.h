#pragma once

#include <memory>

#include "game/levelbased/levels/ILevelProviders.h"

namespace game::levelbased {

class LevelConfigProvider : public ILevelConfigProvider {
public:
    using Interfaces = engine::InterfaceList<ILevelConfigProvider>;

    void Inject(std::shared_ptr<configs::LevelBasedConfigs> configs) {
        configs_ = std::move(configs);
    }
    /// Throws "Cannot find config for <id>" when no config has the id (compared exactly).
    std::shared_ptr<configs::LevelConfig> GetConfigFor(const std::string& levelId) override;

private:
    std::shared_ptr<configs::LevelBasedConfigs> configs_;
};

}  // namespace game::levelbased
