#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

/// Puts the current level's base reward into the backpack: the level's own value, or the
/// global one when the level's is 0. Throws `std::runtime_error` while there is no current
/// level.
class AddBasicLevelCoinsCommand : public corvane::commands::Command {
public:
    AddBasicLevelCoinsCommand(std::shared_ptr<corvane::wallet::IBackpack> backpack,
                              std::shared_ptr<levelbased::ILevelProvider> levelProvider,
                              std::shared_ptr<configs::CoinRewardConfig> config,
                              std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory)
        : backpack_(std::move(backpack)),
          levelProvider_(std::move(levelProvider)),
          config_(std::move(config)),
          moneyFactory_(std::move(moneyFactory)) {}

    engine::Task<void> Execute() override;

protected:
    virtual int LevelCoins(const configs::LevelConfig& level) const = 0;
    virtual int GlobalCoins(const configs::CoinSourceConfig& coins) const = 0;

private:
    std::shared_ptr<corvane::wallet::IBackpack> backpack_;
    std::shared_ptr<levelbased::ILevelProvider> levelProvider_;
    std::shared_ptr<configs::CoinRewardConfig> config_;
    std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory_;
};

/// `BasicCompletedCoins`, else `PerCompletedLevel`. Runs before the level moves on, so it
/// books the level just completed.
class AddBasicCompletedLevelCoinsCommand : public AddBasicLevelCoinsCommand {
public:
    using AddBasicLevelCoinsCommand::AddBasicLevelCoinsCommand;

protected:
    int LevelCoins(const configs::LevelConfig& level) const override;
    int GlobalCoins(const configs::CoinSourceConfig& coins) const override;
};

/// `BasicFailedCoins`, else `PerFailedLevel`.
class AddBasicFailedLevelCoinsCommand : public AddBasicLevelCoinsCommand {
public:
    using AddBasicLevelCoinsCommand::AddBasicLevelCoinsCommand;

protected:
    int LevelCoins(const configs::LevelConfig& level) const override;
    int GlobalCoins(const configs::CoinSourceConfig& coins) const override;
};

/// Empties the backpack into the wallet (transaction info "Backpack").
class ShiftBackpackContentToWalletCommand : public corvane::commands::Command {
public:
    explicit ShiftBackpackContentToWalletCommand(
        std::shared_ptr<corvane::wallet::IBackpack> backpack)
        : backpack_(std::move(backpack)) {}

    engine::Task<void> Execute() override;

private:
    std::shared_ptr<corvane::wallet::IBackpack> backpack_;
};

}  // namespace game::bowhold
