/*
 * Keeps the current level number and its level object together, and persists the number alone.
 * Moving to a level builds it, stores both values and schedules a save; loading a save rebuilds
 * the level from the stored number. `Inject` has to come before either, because both go through
 * the builder.
 */
#pragma once

#include <memory>
#include <string_view>

#include "framework/corvane/saves/SaveFieldChecks.h"
#include "framework/corvane/saves/SaveableComponent.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::levelbased {

/// Save record "LevelSave": the current level number.
struct LevelSave : corvane::saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "LevelSave";
    int Level = 1;

    template <typename F>
    static void Describe(F& f) {
        // Level numbers start at 1; the level order throws for anything lower.
        f.Field("Level", &LevelSave::Level, corvane::saves::AtLeast{1});
    }
};

/// Holds the current level; it changes only through `MoveTo`, and each change is saved.
class LevelProvider : public ILevelProvider, public corvane::saves::SaveableComponent<LevelSave> {
public:
    using Interfaces = engine::InterfaceList<ILevelProvider>;

    void Inject(std::shared_ptr<ILevelBuilder> builder,
                std::shared_ptr<corvane::saves::ISaveScheduler> saveScheduler,
                std::shared_ptr<corvane::saves::ISaveablesRegistry> saveablesRegistry) {
        builder_ = std::move(builder);
        // This class's `Inject` hides the one in the base, so the base version is called by name
        // to hand on the save services.
        SaveableComponent::Inject(std::move(saveScheduler), std::move(saveablesRegistry));
    }

    int CurrentLevelNumber() const override { return currentLevelNumber_; }
    std::shared_ptr<Level> CurrentLevel() const override { return currentLevel_; }
    void MoveToNext() override;
    void MoveTo(int levelNumber) override;
    // Asks the builder on each call, even for the current number, and leaves the current level as
    // it is.
    std::shared_ptr<Level> GetLevelByNumber(int levelNumber) override;

    std::shared_ptr<const LevelSave> Serialize() override;
    void Deserialize(const LevelSave& save, corvane::saves::DateTime lastSaveTime) override;

private:
    std::shared_ptr<ILevelBuilder> builder_;
    int currentLevelNumber_ = 1;
    // Null until the first move or loaded save, although the number already reads 1.
    std::shared_ptr<Level> currentLevel_;
};

}  // namespace game::levelbased
