#pragma once

#include <memory>

#include "framework/corvane/commands/LockableCommand.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

/// Grants the start amount of the kind that unlocks at the current level: the first setting,
/// in config order, whose `Level` is the current level number. At most one kind per level.
/// Runs after the completed level moved on, so a retried level grants nothing. Finishes at once.
class TryGiveLevelBoostersCommand : public corvane::commands::LockableCommand {
public:
    TryGiveLevelBoostersCommand(std::shared_ptr<levelbased::ILevelProvider> levels,
                                std::shared_ptr<configs::BoosterConfigs> configs,
                                std::shared_ptr<IBoostersProvider> boosters)
        : levels_(std::move(levels)),
          configs_(std::move(configs)),
          boosters_(std::move(boosters)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::shared_ptr<IBoostersProvider> boosters_;
};

}  // namespace game::bowhold
