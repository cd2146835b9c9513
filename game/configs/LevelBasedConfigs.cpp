#include "game/configs/LevelBasedConfigs.h"

#include <algorithm>
#include <array>

#include "engine/log/Log.h"

namespace game::configs {

using corvane::configs::ConfigJsonProperty;

std::span<const engine::EnumName<LevelOrderType>> EnumNames(LevelOrderType) {
    static constexpr std::array<engine::EnumName<LevelOrderType>, 4> names{{
        {"Tutorial", LevelOrderType::Tutorial},
        {"Main", LevelOrderType::Main},
        {"Randomized", LevelOrderType::Randomized},
        {"Looped", LevelOrderType::Looped},
    }};
    return names;
}

void LevelBasedConfigs::DescribeConfig(corvane::configs::ConfigProperties<LevelBasedConfigs>& p) {
    p.Property("LevelsOrder", &LevelBasedConfigs::LevelsOrder, ConfigJsonProperty("levels_order"));
    p.Property("LevelSettings", &LevelBasedConfigs::LevelSettings,
               ConfigJsonProperty("levels_settings"));
    p.Property("LevelConfigs", &LevelBasedConfigs::LevelConfigs,
               ConfigJsonProperty("level_", true));
    p.Property("ReviveConfig", &LevelBasedConfigs::ReviveConfig,
               ConfigJsonProperty("revive_config"));
}

void LevelBasedConfigs::PostProcess() {
    auto known = [this](const std::string& id) {
        return std::any_of(LevelConfigs.begin(), LevelConfigs.end(),
                           [&](const LevelConfig& c) { return c.LevelId == id; });
    };
    for (const auto* list : {&LevelsOrder.TutorialLevelsOrder, &LevelsOrder.MainLevelsOrder}) {
        for (const std::string& id : *list) {
            if (!known(id))
                engine::Log::Error("levels_order names level " + id + " that has no level config");
        }
    }
}

}  // namespace game::configs
