#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"

namespace game::configs {

enum class LevelOrderType : int32_t { Tutorial = 0, Main = 1, Randomized = 2, Looped = 3 };
std::span<const engine::EnumName<LevelOrderType>> EnumNames(LevelOrderType);

struct LevelOrder {
    std::string LevelId;
    LevelOrderType Type = LevelOrderType::Main;
    bool IsTutorial() const { return Type == LevelOrderType::Tutorial; }
};

/// Key "levels_order".
struct LevelsOrder {
    bool CyclingEnabled = false;
    /// 1-based position in the main list where a loop starts again.
    int CyclingStartNumber = 1;
    bool RandomEnabled = false;
    /// 1-based position in the main list from which random picks may come.
    int RandomStartNumber = 1;
    std::vector<std::string> TutorialLevelsOrder;
    std::vector<std::string> MainLevelsOrder;

    static void Describe(engine::Fields<LevelsOrder>& f);
    /// Ids are safe, the main list is not empty, both start numbers lie within it.
    void Validate() const;
};

/// Key "levels_settings"; seconds.
struct LevelSettings {
    float LevelEndDelay = 0.0f;
    float LevelFailDelay = 0.0f;
    float LevelCompleteDelay = 0.0f;
    float LevelPreviewDelay = 0.0f;

    static void Describe(engine::Fields<LevelSettings>& f);
    void Validate() const;
};

/// One entry of the multi key "level_".
struct LevelConfig {
    std::string LevelId;
    std::string AreaId;
    /// Coins; 0 uses the global reward.
    int BasicCompletedCoins = 0;
    int BasicFailedCoins = 0;
    /// Set when a level is built; never read from a config text.
    LevelOrder Order;

    static void Describe(engine::Fields<LevelConfig>& f);
    void Validate() const;
};

/// Key "revive_config".
struct ReviveConfig {
    /// Seconds the revive window waits.
    float Duration = 5.0f;
    int RevivesPerAttempt = 1;
    int LevelsBetweenProposals = 0;

    static void Describe(engine::Fields<ReviveConfig>& f);
    void Validate() const;
};

/// Config class of the level flow. Post-processing checks that every ordered level id has a
/// level config (an unknown one is logged as an error).
class LevelBasedConfigs : public corvane::configs::IPostProcessable {
public:
    configs::LevelsOrder LevelsOrder;
    configs::LevelSettings LevelSettings;
    std::vector<LevelConfig> LevelConfigs;
    configs::ReviveConfig ReviveConfig;

    static void DescribeConfig(corvane::configs::ConfigProperties<LevelBasedConfigs>& p);
    void PostProcess() override;
};

}  // namespace game::configs
