/*
 * Pays for kills as they are signalled: the dead enemy's unit type is priced from the config and
 * the coins go straight into the backpack. Inject has to run before Initialize, which already uses
 * the signal bus. The set of types warned about is the state that carries over from one kill to
 * the next.
 */
#include "game/bowhold/coins/EnemyKillReward.h"

#include <optional>

#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/installer/Coin.h"
#include "game/configs/CoinRewardConfig.h"

namespace game::bowhold {

void EnemyKillReward::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                             std::shared_ptr<configs::CoinRewardConfig> config,
                             std::shared_ptr<corvane::wallet::IBackpack> backpack,
                             std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory) {
    signalBus_ = std::move(signalBus);
    config_ = std::move(config);
    backpack_ = std::move(backpack);
    moneyFactory_ = std::move(moneyFactory);
}

void EnemyKillReward::Initialize() {
    // The callback captures `this`, so the subscription is held in a member to end together with
    // the object.
    enemyDied_ =
        signalBus_->Subscribe<EnemyDied>([this](const EnemyDied& signal) { OnEnemyDied(signal); });
}

void EnemyKillReward::OnEnemyDied(const EnemyDied& signal) {
    // Added even when it is 0, so the backpack's listeners hear of every kill.
    backpack_->Add(moneyFactory_->Create(Coin::TypeName, CostOf(signal.unitType)));
}

int EnemyKillReward::CostOf(const std::string& unitType) {
    // A configured cost of 0 is still a price: the optional holds a value, so 0 is returned
    // without a warning. Three kills of one unpriced type return 0 three times but log once.
    if (std::optional<int> cost = config_->FindUnitCost(unitType))
        return *cost;
    // Once per type: a level of such enemies would otherwise flood the log.
    if (unpricedTypes_.insert(unitType).second)
        engine::Log::Warning("No coin reward for enemy type '" + unitType +
                             "' in \"coin_rewards\": its kills earn 0 coins");
    return 0;
}

}  // namespace game::bowhold
