#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/bowhold/coins/ILevelCoinsProvider.h"

namespace game::bowhold {

/// Reads the level's coins from the backpack; a first read stores a 0 coin entry there.
class LevelCoinsProvider : public ILevelCoinsProvider {
public:
    using Interfaces = engine::InterfaceList<ILevelCoinsProvider>;

    LevelCoinsProvider(std::shared_ptr<corvane::wallet::IBackpack> backpack,
                       std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory)
        : backpack_(std::move(backpack)), moneyFactory_(std::move(moneyFactory)) {}

    /// Throws `CurrencyNotFoundError` before the coin is registered.
    int32_t GetLevelCoins() override;

private:
    std::shared_ptr<corvane::wallet::IBackpack> backpack_;
    std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory_;
};

}  // namespace game::bowhold
