#pragma once

#include <memory>
#include <string>

#include "framework/corvane/advertising/IAdvertiser.h"
#include "framework/corvane/commands/Command.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

/// Shows an interstitial for `Placement` when the advertiser has one that is not capped at the
/// current level, and completes when it is over, whatever its result. Otherwise completes at once.
class ShowAdCommand : public corvane::commands::Command {
public:
    ShowAdCommand(std::shared_ptr<corvane::advertising::IAdvertiser> advertiser,
                  std::shared_ptr<levelbased::ILevelProvider> levels)
        : advertiser_(std::move(advertiser)), levels_(std::move(levels)) {}

    virtual std::string Placement() const = 0;
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<corvane::advertising::IAdvertiser> advertiser_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
};

class ShowLevelFailedAdCommand final : public ShowAdCommand {
public:
    using ShowAdCommand::ShowAdCommand;
    std::string Placement() const override { return "LevelFailed"; }
};

class ShowLevelCompletedAdCommand final : public ShowAdCommand {
public:
    using ShowAdCommand::ShowAdCommand;
    std::string Placement() const override { return "LevelCompleted"; }
};

}  // namespace game::bowhold
