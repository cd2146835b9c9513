/*
 * Maps four config keys onto the level settings and then checks that the level order fits the
 * level configs. PostProcess asks OrderProblem for the first fault and, if there is one, calls
 * UseShippedOrder, which puts the shipped order through the same check before taking it. Both
 * orders are judged against the current LevelConfigs, so these must be filled before PostProcess
 * runs.
 */
#include "game/configs/LevelBasedConfigs.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/FieldChecks.h"
#include "framework/corvane/configs/Parser.h"

namespace game::configs {

using corvane::configs::ConfigJsonProperty;

std::span<const engine::EnumName<LevelOrderType>> EnumNames(LevelOrderType) {
    static constexpr std::array<engine::EnumName<LevelOrderType>, 4> names{{
        {"Tutorial", LevelOrderType::Tutorial},
        {"Main", LevelOrderType::Main},
        {"Randomized", LevelOrderType::Randomized},
        {"Looped", LevelOrderType::Looped},
    }};
    // The span only points at the array, so the array has to be static to outlive the call.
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
    const std::string problem = OrderProblem(LevelsOrder);
    if (problem.empty())
        return;
    engine::Log::Error("levels_order " + problem + "; the shipped levels_order is used instead");
    UseShippedOrder();
}

std::string LevelBasedConfigs::OrderProblem(const configs::LevelsOrder& order) const {
    auto known = [this](const std::string& id) {
        return std::any_of(LevelConfigs.begin(), LevelConfigs.end(),
                           [&](const LevelConfig& c) { return c.LevelId == id; });
    };
    // The pairs hold pointers because an initializer list of vectors would copy both lists.
    for (const auto& [name, list] : {std::pair{"TutorialLevelsOrder", &order.TutorialLevelsOrder},
                                     std::pair{"MainLevelsOrder", &order.MainLevelsOrder}}) {
        for (size_t i = 0; i < list->size(); ++i) {
            if (!known((*list)[i]))
                return engine::Format("{0}[{1}] names level \"{2}\" that has no level config", name,
                                      i, (*list)[i]);
        }
    }
    const size_t main = order.MainLevelsOrder.size();
    for (const auto& [name, start] : {std::pair{"CyclingStartNumber", order.CyclingStartNumber},
                                      std::pair{"RandomStartNumber", order.RandomStartNumber}}) {
        if (auto outside = engine::OneBasedIndex(start, main))
            return std::string(name) + ": " + *outside;
    }
    // An empty string means the order passed, which is what both callers test for.
    return {};
}

void LevelBasedConfigs::UseShippedOrder() {
    if (!shippedTexts_) {
        engine::Log::Error("No shipped texts to take levels_order from; the order is kept");
        return;
    }
    try {
        // Parsed into a local that is moved into LevelsOrder only after the check, so a fault at
        // any step leaves the applied order untouched. An unreadable text throws, and the catch
        // below turns that into a log entry instead of letting it escape PostProcess.
        auto shipped = corvane::configs::Parser().ParseJson<configs::LevelsOrder>(
            shippedTexts_->GetConfigOf("levels_order"), "levels_order");
        if (std::string problem = OrderProblem(shipped); !problem.empty()) {
            engine::Log::Error("The shipped levels_order " + problem + " too; the order is kept");
            return;
        }
        LevelsOrder = std::move(shipped);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The shipped levels_order cannot be read (") + e.what() +
                           "); the order is kept");
    }
}

}  // namespace game::configs
