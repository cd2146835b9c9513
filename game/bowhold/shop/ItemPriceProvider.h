#pragma once

#include <memory>

#include "framework/corvane/currencies/Money.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

class IItemPriceProvider {
public:
    virtual ~IItemPriceProvider() = default;
    /// The coins one pack of `type` costs; throws `std::out_of_range` for a kind without a
    /// setting.
    virtual corvane::currencies::Money GetPrice(configs::BoosterType type) const = 0;
};

/// Prices from the first booster setting of each kind, in coins.
class ItemPriceProvider : public IItemPriceProvider {
public:
    void Inject(std::shared_ptr<configs::BoosterConfigs> configs,
                std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory) {
        configs_ = std::move(configs);
        moneyFactory_ = std::move(moneyFactory);
    }

    corvane::currencies::Money GetPrice(configs::BoosterType type) const override;

private:
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory_;
};

}  // namespace game::bowhold
