#pragma once

#include <cstdint>
#include <vector>

#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

using configs::BoosterType;

/// The player's booster stacks and the kinds chosen for the coming battle.
class IBoostersProvider {
public:
    virtual ~IBoostersProvider() = default;

    /// The amount in the stack of `type`.
    virtual int32_t CurrentAmountOf(BoosterType type) const = 0;
    /// Adds `amount` to the stack of `type`; throws `std::invalid_argument`, changing nothing,
    /// for a negative amount or one that would overflow the stack.
    virtual void AddBoosters(BoosterType type, int32_t amount) = 0;
    /// Adds one bought pack: the kind's configured `AmountPerPurchase`.
    virtual void AddPurchasedPack(BoosterType type) = 0;
    /// Takes one booster of `type`; throws `std::logic_error`, changing nothing, when the stack
    /// is empty.
    virtual void BoosterUsed(BoosterType type) = 0;

    /// How many kinds can be taken into a battle at the current level.
    virtual int32_t AmountToSelect() const = 0;
    /// Toggles `type` in the selection; past the limit the oldest choice is dropped.
    virtual void TrySelectItem(BoosterType type) = 0;
    virtual const std::vector<BoosterType>& SelectedBoosters() const = 0;
    virtual void ClearSelection() = 0;
};

}  // namespace game::bowhold
