/*
 * Commands that credit a level's base coins to the backpack and empty the backpack into the
 * wallet. The base command works out the amount through two virtual hooks, one reading the level's
 * config and one the global config; the completed and failed variants differ only in the fields
 * those hooks return. The work is done before Execute returns, so the task handed back is already
 * complete.
 */
#include "game/bowhold/coins/CoinCommands.h"

#include <stdexcept>

#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/bowhold/installer/Coin.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"

namespace game::bowhold {

engine::Task<void> AddBasicLevelCoinsCommand::Execute() {
    std::shared_ptr<levelbased::Level> level = levelProvider_->CurrentLevel();
    if (!level)
        throw std::runtime_error("No current level to reward: the level state is not loaded");
    int coins = LevelCoins(*level->Config);
    // A 0 means "not set", so a level cannot ask for no reward by its own value: 0 with a global
    // 50 books 50, while 30 books 30.
    if (coins == 0)
        coins = GlobalCoins(config_->Coins);
    backpack_->Add(moneyFactory_->Create(Coin::TypeName, coins));
    return engine::CompletedTask();
}

int AddBasicCompletedLevelCoinsCommand::LevelCoins(const configs::LevelConfig& level) const {
    return level.BasicCompletedCoins;
}

int AddBasicCompletedLevelCoinsCommand::GlobalCoins(const configs::CoinSourceConfig& c) const {
    return c.PerCompletedLevel;
}

int AddBasicFailedLevelCoinsCommand::LevelCoins(const configs::LevelConfig& level) const {
    return level.BasicFailedCoins;
}

int AddBasicFailedLevelCoinsCommand::GlobalCoins(const configs::CoinSourceConfig& c) const {
    return c.PerFailedLevel;
}

engine::Task<void> ShiftBackpackContentToWalletCommand::Execute() {
    backpack_->Refresh(true);
    return engine::CompletedTask();
}

}  // namespace game::bowhold
