#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/configs/CoinRewardConfig.h"

namespace game::bowhold {

struct EnemyDied;

/// Puts the configured coins of every enemy killed into the backpack. A kill of a type the
/// config does not price earns nothing; the first such kill of each type logs a warning.
class EnemyKillReward : public engine::IInitializable {
public:
    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<configs::CoinRewardConfig> config,
                std::shared_ptr<corvane::wallet::IBackpack> backpack,
                std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory);

    /// Subscribes to `EnemyDied` for the life of the service.
    void Initialize() override;

private:
    void OnEnemyDied(const EnemyDied& signal);
    int CostOf(const std::string& unitType);

    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<configs::CoinRewardConfig> config_;
    std::shared_ptr<corvane::wallet::IBackpack> backpack_;
    std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory_;
    engine::Subscription enemyDied_;
    std::set<std::string> unpricedTypes_;
};

}  // namespace game::bowhold
