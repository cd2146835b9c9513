#pragma once

#include <memory>
#include <vector>

#include "framework/corvane/saves/SaveableComponent.h"
#include "game/bowhold/boosters/BoostersSaveData.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

/// The player's booster stacks, saved as the record "Boosters", and the battle selection, which
/// lives only in memory. Every known kind always has exactly one stack, kept in enumeration
/// order. Changes do not ask for a save: they go out with the next one the game makes.
class BoostersProvider : public IBoostersProvider,
                         public corvane::saves::SaveableComponent<BoostersSaveData> {
public:
    using Interfaces = engine::InterfaceList<IBoostersProvider>;

    void Inject(std::shared_ptr<levelbased::ILevelProvider> levelProvider,
                std::shared_ptr<configs::BoosterConfigs> configs,
                std::shared_ptr<corvane::saves::ISaveScheduler> saveScheduler,
                std::shared_ptr<corvane::saves::ISaveablesRegistry> saveablesRegistry) {
        levelProvider_ = std::move(levelProvider);
        configs_ = std::move(configs);
        SaveableComponent::Inject(std::move(saveScheduler), std::move(saveablesRegistry));
    }

    int32_t CurrentAmountOf(BoosterType type) const override;
    void AddBoosters(BoosterType type, int32_t amount) override;
    void AddPurchasedPack(BoosterType type) override;
    void BoosterUsed(BoosterType type) override;

    int32_t AmountToSelect() const override;
    void TrySelectItem(BoosterType type) override;
    const std::vector<BoosterType>& SelectedBoosters() const override { return selected_; }
    void ClearSelection() override { selected_.clear(); }

    const std::vector<BoosterData>& BoosterDatas() const { return stacks_; }

    std::shared_ptr<const BoostersSaveData> Serialize() override;
    /// Kinds the record lacks get an empty stack, a repeated kind keeps its first amount and a
    /// kind this build does not know is dropped with a warning.
    void Deserialize(const BoostersSaveData& save, corvane::saves::DateTime lastSaveTime) override;

protected:
    std::shared_ptr<const BoostersSaveData> PrepareInitialSave() override;

private:
    BoosterData& StackOf(BoosterType type);
    const BoosterData& StackOf(BoosterType type) const;

    std::shared_ptr<levelbased::ILevelProvider> levelProvider_;
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::vector<BoosterData> stacks_ = EmptyStacks();
    std::vector<BoosterType> selected_;

    static std::vector<BoosterData> EmptyStacks();
};

}  // namespace game::bowhold
