/*
 * Keeps the level of an upgrade, prices the next levels from its settings and reports each
 * purchase. `Inject` comes first, then `Initialize`, which loads the settings before joining the
 * saves; prices need both. `TryUpgrade` then moves the level, schedules a save and notifies
 * listeners, while `Serialize` and `Deserialize` carry the level to and from the save record.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Event.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/saves/SaveableComponent.h"
#include "game/bowhold/castle/LevelsUpgradeInfo.h"

namespace game::bowhold {

/// An upgrade bought level by level: the saved level, its settings asset (prices, bounds,
/// amount formula) and a notice of every rise. It charges nothing: the buyer pays first.
template <typename TSettings, typename TSave>
class LeveledUpgrader : public corvane::saves::SaveableComponent<TSave> {
public:
    void Inject(std::shared_ptr<corvane::saves::ISaveScheduler> saveScheduler,
                std::shared_ptr<corvane::saves::ISaveablesRegistry> saveablesRegistry,
                std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory) {
        corvane::saves::SaveableComponent<TSave>::Inject(std::move(saveScheduler),
                                                         std::move(saveablesRegistry));
        moneyFactory_ = std::move(moneyFactory);
    }

    /// Loads the settings (a missing asset is logged and the defaults are used), then joins
    /// the saves.
    void Initialize() override;

    /// Never null once initialised.
    const std::shared_ptr<const TSettings>& Settings() const { return settings_; }
    engine::Event<const LevelsUpgradeInfo&>& OnUpgraded() { return onUpgraded_; }
    int32_t CurrentLevel() const { return currentLevel_; }

    /// The price of level `CurrentLevel + 1`.
    corvane::currencies::Money GetNextLevelPrice() const {
        // Does not look at the maximum, so a price comes back even for a level that `TryUpgrade`
        // would refuse.
        return PriceOf(Settings()->SinglePriceOf(currentLevel_ + 1));
    }
    // True only above the maximum: with `MaxLevel` 5 in use, 5 gives false and 6 gives true. To
    // learn whether another level can be bought, pass `CurrentLevel() + 1`.
    bool IsMaxLevel(int32_t levelNumber) const { return Settings()->IsMaxLevel(levelNumber); }
    /// Raises the level by `levelsAmount` unless that passes the maximum; on success `info`
    /// holds the purchase, the change is saved and announced. On failure `info` is empty.
    /// Throws `std::invalid_argument` for fewer than one level, changing nothing.
    bool TryUpgrade(int32_t levelsAmount, std::optional<LevelsUpgradeInfo>& info);

    std::shared_ptr<const TSave> Serialize() override;
    void Deserialize(const TSave& save, corvane::saves::DateTime lastSaveTime) override;

protected:
    virtual std::string SettingsPath() const = 0;
    std::shared_ptr<const TSave> PrepareInitialSave() override;

private:
    corvane::currencies::Money PriceOf(int64_t amount) const;

    std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory_;
    std::shared_ptr<const TSettings> settings_;
    engine::Event<const LevelsUpgradeInfo&> onUpgraded_;
    // Holds 0 until `Initialize` replaces it with the settings' base level.
    int32_t currentLevel_ = 0;
};

template <typename TSettings, typename TSave>
void LeveledUpgrader<TSettings, TSave>::Initialize() {
    const std::string path = SettingsPath();
    if (engine::Resources::Exists(path)) {
        settings_ = engine::Resources::LoadSettings<TSettings>(path);
    } else {
        engine::Log::Error("Settings at path " + path + " wasn't found!");
        // For the castle upgrades the defaults mean base level 0, no maximum and a price of 0 for
        // every level.
        settings_ = std::make_shared<const TSettings>();
    }
    // Set before the base class joins the saves, so that a level restored from there replaces the
    // base level and not the reverse.
    currentLevel_ = settings_->BaseLevel;
    corvane::saves::SaveableComponent<TSave>::Initialize();
}

template <typename TSettings, typename TSave>
bool LeveledUpgrader<TSettings, TSave>::TryUpgrade(int32_t levelsAmount,
                                                   std::optional<LevelsUpgradeInfo>& info) {
    // Cleared before the argument check, so a caller's old purchase does not survive a refusal or
    // an exception.
    info.reset();
    if (levelsAmount < 1)
        throw std::invalid_argument("An upgrade rises by at least one level, got " +
                                    std::to_string(levelsAmount));
    // Summed in 64 bits because the 32-bit sum could overflow: 2147483647 + 1 becomes 2147483648
    // here and is refused below.
    const int64_t reached = int64_t{currentLevel_} + levelsAmount;
    if (reached > std::numeric_limits<int32_t>::max())
        return false;
    const auto target = static_cast<int32_t>(reached);
    // The rise is all or nothing: at level 4 with a maximum of 5, asking for 2 levels targets 6
    // and is refused, without granting level 5.
    if (IsMaxLevel(target))
        return false;
    // Built while `currentLevel_` still holds the starting level. Pricing can throw, and at this
    // point the level is unchanged and `info` still empty.
    info.emplace(LevelsUpgradeInfo{currentLevel_, target,
                                   PriceOf(Settings()->PriceBetween(currentLevel_, target))});
    currentLevel_ = target;
    this->ScheduleSave();
    // Comes last, so listeners that read `CurrentLevel` see the new level.
    onUpgraded_.Invoke(*info);
    return true;
}

template <typename TSettings, typename TSave>
std::shared_ptr<const TSave> LeveledUpgrader<TSettings, TSave>::Serialize() {
    auto save = std::make_shared<TSave>();
    save->CurrentLevel = currentLevel_;
    return save;
}

template <typename TSettings, typename TSave>
void LeveledUpgrader<TSettings, TSave>::Deserialize(const TSave& save, corvane::saves::DateTime) {
    // Does not invoke `onUpgraded_`, so whoever shows the level must read it after a restore and
    // not rely on the event alone.
    currentLevel_ = save.CurrentLevel;
}

template <typename TSettings, typename TSave>
std::shared_ptr<const TSave> LeveledUpgrader<TSettings, TSave>::PrepareInitialSave() {
    auto save = std::make_shared<TSave>();
    // Usable before the settings are loaded, when it falls back to level 0.
    save->CurrentLevel = settings_ ? settings_->BaseLevel : 0;
    return save;
}

template <typename TSettings, typename TSave>
corvane::currencies::Money LeveledUpgrader<TSettings, TSave>::PriceOf(int64_t amount) const {
    // The conversion to double is exact for whole amounts up to 2^53.
    const corvane::currencies::Amount value(static_cast<double>(amount));
    if (!moneyFactory_)
        throw std::logic_error("A leveled upgrader priced a level before it was injected");
    return moneyFactory_->Create(Settings()->currencyType, value);
}

}  // namespace game::bowhold
