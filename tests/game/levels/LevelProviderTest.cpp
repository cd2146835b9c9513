/*
 * Checks which level is current, how it changes and what is saved about it. The fixture registers
 * the save records and builds the container with 2 tutorials and 10 mains; a test then starts
 * either from a loaded record or from PrepareInitial. Changes are made through the provider or the
 * move command, and the results are read from the current level, the number of save requests and
 * the JSON written for the record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveInjector.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "framework/corvane/saves/SaveRecordTypes.h"
#include "game/levelbased/levels/LevelCommands.h"
#include "game/levelbased/levels/LevelErrors.h"
#include "game/levels/LevelsFixture.h"

namespace levelstest {
namespace {

namespace saves = corvane::saves;

/// The records as the save pipeline takes them from the saveables.
class LevelProviderTest : public LevelsTest {
protected:
    LevelProviderTest() {
        saves::RegisterSaveRecord<lb::LastAttemptSave>(types_);
        saves::RegisterSaveRecord<lb::LevelSave>(types_);
        injector_.AutoRegisterSaves();
        // The config must be chosen before Build. With two tutorials, level number n is main level
        // n - 2, so 7 is m5.
        levelConfigs = MakeConfigs(2, 10);
        Build();
    }
    // Follows the path of a real save: the injector takes the record from the saveable, and the
    // writer registered for the Record type turns it into JSON. Record must be one of the types
    // registered in the constructor, since the lookup result is used without a check.
    template <typename Record>
    saves::SaveJson Written(saves::ISaveable<>& saveable) {
        std::shared_ptr<const saves::ISaveComponent> record = injector_.GetSave(saveable);
        return types_.FindByType(typeid(Record))->write(*record);
    }
    // Stands in for reading a save file: it hands the provider a record directly, with no request
    // to save.
    void Load(int level) {
        lb::LevelSave record;
        record.Level = level;
        Get<lb::LevelProvider>()->Deserialize(record, {});
    }

    // Declared before the injector, which is built with a pointer to it.
    saves::SaveRecordTypes types_;
    saves::SaveInjector injector_{&types_};
};

TEST_F(LevelProviderTest, MovingOnBuildsTheNextLevelAndSavesItsNumber) {
    Load(7);
    auto provider = Get<lb::ILevelProvider>();
    ASSERT_EQ(provider->CurrentLevelNumber(), 7);
    EXPECT_EQ(provider->CurrentLevel()->Config->LevelId, "m5");
    EXPECT_EQ(scheduler->requests, 0) << "loading is no change to save";

    std::shared_ptr<lb::Level> seventh = provider->CurrentLevel();
    // Result() rethrows a failure of the command, so the checks below run only after a successful
    // move.
    container.Instantiate<lb::MoveToNextLevelCommand>()->Execute().Result();

    EXPECT_EQ(provider->CurrentLevelNumber(), 8);
    EXPECT_EQ(provider->CurrentLevel()->LevelNumber, 8);
    EXPECT_EQ(provider->CurrentLevel()->Config->LevelId, "m6");
    EXPECT_NE(provider->CurrentLevel(), seventh);
    // One move asks for exactly one save.
    EXPECT_EQ(scheduler->requests, 1);
    EXPECT_EQ(Written<lb::LevelSave>(*Get<lb::LevelProvider>()), saves::SaveJson({{"Level", 8}}));
}

TEST_F(LevelProviderTest, AFirstStartIsLevelOneAndLookingAheadChangesNothing) {
    Get<lb::LevelProvider>()->PrepareInitial();
    auto provider = Get<lb::ILevelProvider>();
    EXPECT_EQ(provider->CurrentLevelNumber(), 1);
    EXPECT_TRUE(provider->CurrentLevel()->Config->Order.IsTutorial());

    std::shared_ptr<lb::Level> current = provider->CurrentLevel();
    // Number 5 is main level 5 - 2 = 3. The level is built and returned without becoming the
    // current one.
    EXPECT_EQ(provider->GetLevelByNumber(5)->Config->LevelId, "m3");
    EXPECT_EQ(provider->CurrentLevel(), current);
    EXPECT_EQ(scheduler->requests, 0);
}

TEST_F(LevelProviderTest, MovingToALevelWithoutConfigFailsAndKeepsTheCurrentLevel) {
    Load(3);
    // Index 7 is the eighth main level, reached by number 2 + 8 = 10. It is changed after loading,
    // so level 3 is already in place.
    levelConfigs->LevelsOrder.MainLevelsOrder[7] = "missing";
    auto provider = Get<lb::ILevelProvider>();
    EXPECT_THROW(provider->MoveTo(10), lb::LevelConfigError);
    EXPECT_EQ(provider->CurrentLevelNumber(), 3);
    EXPECT_EQ(provider->CurrentLevel()->LevelNumber, 3);
    // The move must fail before the number changes or a save is requested; the JSON below confirms
    // that 3 is still what would be written.
    EXPECT_EQ(scheduler->requests, 0);
    EXPECT_EQ(Written<lb::LevelSave>(*Get<lb::LevelProvider>()), saves::SaveJson({{"Level", 3}}));
}

}  // namespace
}  // namespace levelstest
