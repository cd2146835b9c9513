/*
 * Keeps the booster stacks and the battle selection. Stack reads and changes go through StackOf,
 * which relies on stacks_ holding an entry for each known kind; EmptyStacks establishes that for a
 * new object, for the first save and as the base that Deserialize fills in. The selection is a
 * separate list in order of choice, capped by the current level and the configs, so both must be
 * injected before selecting.
 */
#include "game/bowhold/boosters/BoostersProvider.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace game::bowhold {

using configs::BoosterTypeText;

namespace {

bool IsKnownBoosterType(BoosterType type) {
    const auto names = configs::EnumNames(type);
    return std::any_of(names.begin(), names.end(),
                       [type](const auto& entry) { return entry.value == type; });
}

}  // namespace

std::vector<BoosterData> BoostersProvider::EmptyStacks() {
    std::vector<BoosterData> stacks;
    for (const auto& entry : configs::EnumNames(BoosterType{}))
        stacks.push_back(BoosterData{entry.value, 0});
    return stacks;
}

const BoosterData& BoostersProvider::StackOf(BoosterType type) const {
    for (const BoosterData& stack : stacks_) {
        if (stack.Type == type)
            return stack;
    }
    throw std::out_of_range("No booster stack for type " + BoosterTypeText(type));
}

// Reuses the const lookup and its exception; casting const away is valid because this overload
// runs on a non-const object.
BoosterData& BoostersProvider::StackOf(BoosterType type) {
    return const_cast<BoosterData&>(std::as_const(*this).StackOf(type));
}

int32_t BoostersProvider::CurrentAmountOf(BoosterType type) const {
    return StackOf(type).Amount;
}

void BoostersProvider::AddBoosters(BoosterType type, int32_t amount) {
    // Looked up first, so an unknown type is reported before a bad amount. The checks all precede
    // the addition, so a refused call leaves the stack unchanged.
    BoosterData& stack = StackOf(type);
    if (amount < 0)
        throw std::invalid_argument("Cannot add a negative amount of " + BoosterTypeText(type) +
                                    " boosters: " + std::to_string(amount));
    // Subtracting from the maximum cannot overflow, as amount is not negative here: adding 10 is
    // refused once the stack exceeds 2147483637.
    if (stack.Amount > std::numeric_limits<int32_t>::max() - amount)
        throw std::invalid_argument("Adding " + std::to_string(amount) + " " +
                                    BoosterTypeText(type) + " boosters overflows the stack of " +
                                    std::to_string(stack.Amount));
    stack.Amount += amount;
}

void BoostersProvider::AddPurchasedPack(BoosterType type) {
    AddBoosters(type, configs_->BoosterConfig.Get(type).AmountPerPurchase);
}

void BoostersProvider::BoosterUsed(BoosterType type) {
    BoosterData& stack = StackOf(type);
    if (stack.Amount <= 0)
        throw std::logic_error("No " + BoosterTypeText(type) + " booster left to use");
    --stack.Amount;
}

// Counts the boosters whose unlock level has been reached, capped by MaxAmount: unlock levels 3, 5
// and 8 at level 6 give 2, or 1 if MaxAmount is 1.
int32_t BoostersProvider::AmountToSelect() const {
    const int level = levelProvider_->CurrentLevelNumber();
    const auto& settings = configs_->BoosterSettings();
    const auto unlocked = std::count_if(settings.begin(), settings.end(),
                                        [level](const auto& s) { return s.Level <= level; });
    return std::min(static_cast<int32_t>(unlocked), configs_->BoosterConfig.MaxAmount);
}

void BoostersProvider::TrySelectItem(BoosterType type) {
    // Choosing a selected kind again deselects it, so no kind is ever listed twice.
    if (auto found = std::find(selected_.begin(), selected_.end(), type);
        found != selected_.end()) {
        selected_.erase(found);
        return;
    }
    selected_.push_back(type);
    // Past the limit the oldest choice gives way to the new one.
    const auto limit = static_cast<size_t>(std::max(AmountToSelect(), 0));
    // With a limit of 2, adding C to A, B leaves B, C. A limit of 0 removes the new choice too;
    // clamping at 0 keeps a negative limit from turning into a huge size_t.
    while (selected_.size() > limit)
        selected_.erase(selected_.begin());
}

std::shared_ptr<const BoostersSaveData> BoostersProvider::PrepareInitialSave() {
    auto save = std::make_shared<BoostersSaveData>();
    save->BoosterDatas = EmptyStacks();
    return save;
}

std::shared_ptr<const BoostersSaveData> BoostersProvider::Serialize() {
    auto save = std::make_shared<BoostersSaveData>();
    save->BoosterDatas = stacks_;
    return save;
}

void BoostersProvider::Deserialize(const BoostersSaveData& save, corvane::saves::DateTime) {
    std::vector<BoosterData> loaded = EmptyStacks();
    std::vector<bool> seen(loaded.size(), false);
    for (const BoosterData& record : save.BoosterDatas) {
        if (!IsKnownBoosterType(record.Type)) {
            engine::Log::Warning("Boosters save holds an unknown booster type " +
                                 BoosterTypeText(record.Type) + "; its stack is dropped");
            continue;
        }
        for (size_t i = 0; i < loaded.size(); ++i) {
            // The seen flag, not the amount, marks a filled stack, so a first record of 0 still
            // wins over a later 5 of the same kind.
            if (loaded[i].Type == record.Type && !seen[i]) {
                loaded[i].Amount = record.Amount;
                seen[i] = true;
            }
        }
    }
    // Replaced only after the whole save has been read; the order comes from the enumeration,
    // whatever the order of the records.
    stacks_ = std::move(loaded);
}

}  // namespace game::bowhold
