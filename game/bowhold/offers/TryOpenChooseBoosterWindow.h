#pragma once

#include <memory>

#include "engine/di/SignalBus.h"
#include "framework/corvane/commands/LockableCommand.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

/// The booster offer before a battle: the selection starts empty; when more kinds are unlocked
/// than a battle takes (`MaxAmount`), the choice window opens at the local UI root and starts
/// the level as it closes; otherwise every unlocked kind is selected, in config order, and
/// `LevelStarted` fires. Finishes at once; throws `corvane::ui::UiError` when the window cannot
/// be opened.
class TryOpenChooseBoosterWindow : public corvane::commands::LockableCommand {
public:
    TryOpenChooseBoosterWindow(std::shared_ptr<IBoostersProvider> boosters,
                               std::shared_ptr<configs::BoosterConfigs> configs,
                               std::shared_ptr<levelbased::ILevelProvider> levels,
                               std::shared_ptr<corvane::ui::UiBuilder> builder,
                               std::shared_ptr<engine::SignalBus> bus)
        : boosters_(std::move(boosters)),
          configs_(std::move(configs)),
          levels_(std::move(levels)),
          builder_(std::move(builder)),
          bus_(std::move(bus)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<IBoostersProvider> boosters_;
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<corvane::ui::UiBuilder> builder_;
    std::shared_ptr<engine::SignalBus> bus_;
};

}  // namespace game::bowhold
