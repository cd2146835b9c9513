/*
 * Follows a group of enemies from spawning to the last death. Spawning must register each unit as
 * a bot target, and a death must take it off that registry and send progress, then the unit's
 * type, over the bus. Watch writes these signals and the cleared event into one journal, so the
 * expectations check their order as well as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battlefield/BattlefieldFixture.h"

namespace {

using game::bowhold::EnemiesParent;
using game::bowhold::EnemyDied;
using game::bowhold::LevelProgressChanged;
using game::bowhold::TargetOwner;

/// Notes the progress and death signals and the cleared event in firing order.
class EnemiesParentTest : public battlefieldtest::BattlefieldTest {
protected:
    // Subscribes to one parent's cleared event but to the bus for the rest. The tests call it
    // after SpawnUnits, so the journal covers only what follows spawning.
    void Watch(EnemiesParent& enemies) {
        progress_ = bus->Subscribe<LevelProgressChanged>(
            [this](const LevelProgressChanged& s) { journal.Note(battlefieldtest::Text(s)); });
        died_ = bus->Subscribe<EnemyDied>(
            [this](const EnemyDied& s) { journal.Note("died " + s.unitType); });
        cleared_ = enemies.OnUnitsCleared().Subscribe([this] { journal.Note("cleared"); });
    }

    enginetest::Journal journal;

private:
    // Declared after the journal and so destroyed before it, which means no handler outlives the
    // journal it writes to.
    engine::Subscription progress_;
    engine::Subscription died_;
    engine::Subscription cleared_;
};

TEST_F(EnemiesParentTest, SpawnedEnemiesAreBotTargetsThatAttackThePlayerAndNeutrals) {
    EnemiesParent* enemies = MakeEnemies({"EnemyMelee", "EnemyArcher"});
    enemies->SpawnUnits();

    ASSERT_EQ(enemies->Units().size(), 2u);
    EXPECT_EQ(enemies->AliveUnitsAmount(), 2);
    const auto& bots = targets->Targets().at(TargetOwner::Bot);
    ASSERT_EQ(bots.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const game::bowhold::Unit* unit = enemies->Units()[i].Get();
        EXPECT_EQ(unit->TargetOwner(), TargetOwner::Bot);
        EXPECT_EQ(unit->ToAttack(), TargetOwner::Player | TargetOwner::Neutral);
        // Targets are registered in spawn order, so the same index names the same unit in both
        // lists.
        EXPECT_EQ(bots[i].target, unit);
    }
}

TEST_F(EnemiesParentTest, EachDeathReportsProgressThenTheTypeAndTheLastClearsTheLevel) {
    EnemiesParent* enemies = MakeEnemies({"EnemyMelee", "EnemyShield", "EnemyHeavy"});
    enemies->SpawnUnits();
    Watch(*enemies);

    Enemy(*enemies, 1).receiver->Kill();
    // One of three dead is 0.333333, cut to "0.33". Take also empties the journal, so each later
    // expectation sees only the newest death.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"progress 0.33", "died EnemyShield"}));
    EXPECT_EQ(targets->Targets().at(TargetOwner::Bot).size(), 2u);

    Enemy(*enemies, 0).receiver->Kill();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"progress 0.66", "died EnemyMelee"}));

    Enemy(*enemies, 2).receiver->Kill();
    // The cleared event comes last, after listeners have heard the full progress and the type of
    // the final enemy.
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"progress 1.00", "died EnemyHeavy", "cleared"}));
    EXPECT_EQ(enemies->AliveUnitsAmount(), 0);
    EXPECT_TRUE(targets->Targets().at(TargetOwner::Bot).empty());
    // The list keeps the dead: progress is a share of the enemies spawned.
    EXPECT_EQ(enemies->Units().size(), 3u);
}

TEST_F(EnemiesParentTest, ALevelWithoutEnemiesIsNeverCleared) {
    EnemiesParent* enemies = MakeEnemies({});
    enemies->SpawnUnits();
    Watch(*enemies);
    // Gives a delayed clearing time to show itself; with nobody to die, the event must not fire at
    // all.
    Frames(10);

    EXPECT_TRUE(enemies->Units().empty());
    EXPECT_EQ(enemies->AliveUnitsAmount(), 0);
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
