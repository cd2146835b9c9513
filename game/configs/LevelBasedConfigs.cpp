#include "game/configs/LevelBasedConfigs.h"

#include <algorithm>
#include <array>

#include "engine/log/Log.h"
#include "framework/corvane/configs/ConfigChecks.h"

namespace game::configs {

using corvane::configs::ConfigChecks;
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

void LevelsOrder::Describe(engine::Fields<LevelsOrder>& f) {
    f.Field("CyclingEnabled", &LevelsOrder::CyclingEnabled);
    f.Field("CyclingStartNumber", &LevelsOrder::CyclingStartNumber);
    f.Field("RandomEnabled", &LevelsOrder::RandomEnabled);
    f.Field("RandomStartNumber", &LevelsOrder::RandomStartNumber);
    f.Field("TutorialLevelsOrder", &LevelsOrder::TutorialLevelsOrder);
    f.Field("MainLevelsOrder", &LevelsOrder::MainLevelsOrder);
}

void LevelsOrder::Validate() const {
    for (const auto& id : TutorialLevelsOrder)
        ConfigChecks::Id(id, "levels_order.TutorialLevelsOrder");
    for (const auto& id : MainLevelsOrder)
        ConfigChecks::Id(id, "levels_order.MainLevelsOrder");
    if (MainLevelsOrder.empty())
        ConfigChecks::Fail("levels_order.MainLevelsOrder", "must not be empty");
    ConfigChecks::Position(CyclingStartNumber, MainLevelsOrder.size(),
                           "levels_order.CyclingStartNumber");
    ConfigChecks::Position(RandomStartNumber, MainLevelsOrder.size(),
                           "levels_order.RandomStartNumber");
}

void LevelSettings::Describe(engine::Fields<LevelSettings>& f) {
    f.Field("LevelEndDelay", &LevelSettings::LevelEndDelay);
    f.Field("LevelFailDelay", &LevelSettings::LevelFailDelay);
    f.Field("LevelCompleteDelay", &LevelSettings::LevelCompleteDelay);
    f.Field("LevelPreviewDelay", &LevelSettings::LevelPreviewDelay);
}

void LevelSettings::Validate() const {
    ConfigChecks::Amount(LevelEndDelay, "levels_settings.LevelEndDelay");
    ConfigChecks::Amount(LevelFailDelay, "levels_settings.LevelFailDelay");
    ConfigChecks::Amount(LevelCompleteDelay, "levels_settings.LevelCompleteDelay");
    ConfigChecks::Amount(LevelPreviewDelay, "levels_settings.LevelPreviewDelay");
}

void LevelConfig::Describe(engine::Fields<LevelConfig>& f) {
    f.Field("LevelId", &LevelConfig::LevelId);
    f.Field("AreaId", &LevelConfig::AreaId);
    f.Field("BasicCompletedCoins", &LevelConfig::BasicCompletedCoins);
    f.Field("BasicFailedCoins", &LevelConfig::BasicFailedCoins);
}

void LevelConfig::Validate() const {
    ConfigChecks::Id(LevelId, "level_.LevelId");
    ConfigChecks::Id(AreaId, "level_.AreaId");
    ConfigChecks::Count(BasicCompletedCoins, "level_.BasicCompletedCoins");
    ConfigChecks::Count(BasicFailedCoins, "level_.BasicFailedCoins");
}

void ReviveConfig::Describe(engine::Fields<ReviveConfig>& f) {
    f.Field("Duration", &ReviveConfig::Duration);
    f.Field("RevivesPerAttempt", &ReviveConfig::RevivesPerAttempt);
    f.Field("LevelsBetweenProposals", &ReviveConfig::LevelsBetweenProposals);
}

void ReviveConfig::Validate() const {
    ConfigChecks::Amount(Duration, "revive_config.Duration");
    ConfigChecks::Count(RevivesPerAttempt, "revive_config.RevivesPerAttempt");
    ConfigChecks::Count(LevelsBetweenProposals, "revive_config.LevelsBetweenProposals");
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
