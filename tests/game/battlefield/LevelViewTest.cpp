/*
 * Checks that a level view turns the battle's outcome into one ending: completing after the last
 * enemy's death, failing after the fall of the castle's defence. The view is wired to the enemies
 * parent and the castle, CreateUnits makes the enemies, and the endings are read from the bus
 * through a journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battlefield/BattlefieldFixture.h"

namespace {

using game::levelbased::ILevelEnding;
using game::levelbased::LevelCompleting;
using game::levelbased::LevelFailing;

/// Notes the level's ending signals, the interface's too.
class LevelViewTest : public battlefieldtest::BattlefieldTest {
protected:
    LevelViewTest() {
        subscriptions_.push_back(bus->Subscribe<LevelCompleting>(
            [this](const LevelCompleting&) { journal.Note("completing"); }));
        subscriptions_.push_back(
            bus->Subscribe<LevelFailing>([this](const LevelFailing&) { journal.Note("failing"); }));
        // One ending is noted twice, first under its own type and then as "ending", which proves
        // that listeners to the interface are served as well.
        subscriptions_.push_back(
            bus->Subscribe<ILevelEnding>([this](const ILevelEnding&) { journal.Note("ending"); }));
    }

    enginetest::Journal journal;

private:
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(LevelViewTest, TheLevelIsWonExactlyWhenTheLastEnemyDies) {
    game::bowhold::EnemiesParent* enemies = MakeEnemies({"EnemyMelee", "EnemyMelee"});
    game::bowhold::LevelView* view = MakeLevelView(*enemies, MakeCastle());
    view->CreateUnits();
    Frame();

    Enemy(*enemies, 0).receiver->Kill();
    EXPECT_TRUE(journal.Take().empty());
    Enemy(*enemies, 1).receiver->Kill();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"completing", "ending"}));
}

TEST_F(LevelViewTest, TheLevelIsLostExactlyWhenTheCastleDefenceDies) {
    game::bowhold::EnemiesParent* enemies = MakeEnemies({"EnemyMelee"});
    game::bowhold::Castle* castle = MakeCastle();
    game::bowhold::LevelView* view = MakeLevelView(*enemies, castle);
    view->CreateUnits();
    // The defence ignores hits until a frame has passed, so without this the damage below would
    // not count.
    Frame();

    talvo::damage::InitialAttack scratch;
    // Leaves 1 of the castle's 10 health: damage short of death must not end the level.
    scratch.Damage = 9;
    castle->Defence->InitialAffectWith(scratch);
    EXPECT_TRUE(journal.Take().empty());
    Destroy(*castle);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"failing", "ending"}));
    EXPECT_EQ(view->Castle(), castle);
}

TEST_F(LevelViewTest, ADestroyedLevelViewEndsNothing) {
    game::bowhold::EnemiesParent* enemies = MakeEnemies({"EnemyMelee"});
    game::bowhold::Castle* castle = MakeCastle();
    game::bowhold::LevelView* view = MakeLevelView(*enemies, castle);
    view->CreateUnits();
    Frame();
    // Only the view goes; the enemies and the castle are separate objects and live on. The frame
    // after it lets the destruction take effect.
    world.Destroy(&view->GetGameObject());
    Frame();

    // These two events would win and lose the level if the view were still listening.
    Enemy(*enemies, 0).receiver->Kill();
    Destroy(*castle);
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
