#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"
#include "framework/corvane/configs/IConfigProvider.h"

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

    /// Ids are safe, the main list is not empty, both start numbers lie within it.
    template <typename F>
    static void Describe(F& f) {
        f.Field("CyclingEnabled", &LevelsOrder::CyclingEnabled);
        f.Field("CyclingStartNumber", &LevelsOrder::CyclingStartNumber);
        f.Field("RandomEnabled", &LevelsOrder::RandomEnabled);
        f.Field("RandomStartNumber", &LevelsOrder::RandomStartNumber);
        f.Field("TutorialLevelsOrder", &LevelsOrder::TutorialLevelsOrder, engine::SafeId{});
        f.Field("MainLevelsOrder", &LevelsOrder::MainLevelsOrder, engine::NotEmpty{},
                engine::SafeId{});
        f.Check("CyclingStartNumber", [](const LevelsOrder& o) {
            return engine::OneBasedIndex(o.CyclingStartNumber, o.MainLevelsOrder.size());
        });
        f.Check("RandomStartNumber", [](const LevelsOrder& o) {
            return engine::OneBasedIndex(o.RandomStartNumber, o.MainLevelsOrder.size());
        });
    }
};

/// Key "levels_settings"; seconds.
struct LevelSettings {
    float LevelEndDelay = 0.0f;
    float LevelFailDelay = 0.0f;
    float LevelCompleteDelay = 0.0f;
    float LevelPreviewDelay = 0.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("LevelEndDelay", &LevelSettings::LevelEndDelay, engine::NonNegative{});
        f.Field("LevelFailDelay", &LevelSettings::LevelFailDelay, engine::NonNegative{});
        f.Field("LevelCompleteDelay", &LevelSettings::LevelCompleteDelay, engine::NonNegative{});
        f.Field("LevelPreviewDelay", &LevelSettings::LevelPreviewDelay, engine::NonNegative{});
    }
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

    template <typename F>
    static void Describe(F& f) {
        f.Field("LevelId", &LevelConfig::LevelId, engine::SafeId{});
        f.Field("AreaId", &LevelConfig::AreaId, engine::SafeId{});
        f.Field("BasicCompletedCoins", &LevelConfig::BasicCompletedCoins, engine::NonNegative{});
        f.Field("BasicFailedCoins", &LevelConfig::BasicFailedCoins, engine::NonNegative{});
    }
};

/// Key "revive_config".
struct ReviveConfig {
    /// Seconds the revive window waits.
    float Duration = 5.0f;
    int RevivesPerAttempt = 1;
    int LevelsBetweenProposals = 0;

    template <typename F>
    static void Describe(F& f) {
        f.Field("Duration", &ReviveConfig::Duration, engine::NonNegative{});
        f.Field("RevivesPerAttempt", &ReviveConfig::RevivesPerAttempt, engine::NonNegative{});
        f.Field("LevelsBetweenProposals", &ReviveConfig::LevelsBetweenProposals,
                engine::NonNegative{});
    }
};

/// Config class of the level flow. Post-processing checks the applied level order against the
/// applied level configs: an order naming a level without a config, or starting its tail
/// outside the main list, is logged with the key and the value and replaced by the shipped
/// order, so one bad text does not fail every level later.
class LevelBasedConfigs : public corvane::configs::IPostProcessable {
public:
    configs::LevelsOrder LevelsOrder;
    configs::LevelSettings LevelSettings;
    std::vector<LevelConfig> LevelConfigs;
    configs::ReviveConfig ReviveConfig;

    /// `shippedTexts`: the texts shipped with the game (the fallback of every key).
    void Inject(engine::Optional<corvane::configs::IConfigProvider> shippedTexts) {
        shippedTexts_ = std::move(shippedTexts.value);
    }
    static void DescribeConfig(corvane::configs::ConfigProperties<LevelBasedConfigs>& p);
    void PostProcess() override;
    /// What makes `order` unplayable with these level configs, or "" when nothing does.
    std::string OrderProblem(const configs::LevelsOrder& order) const;

private:
    void UseShippedOrder();

    std::shared_ptr<corvane::configs::IConfigProvider> shippedTexts_;
};

}  // namespace game::configs
