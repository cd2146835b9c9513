/*
 * Checks how BattlefieldDirector picks a target and a standing spot for a unit, and how often it
 * sends orders. AttackSpot is a pure calculation tested from a table of positions. The fixture
 * tests put enemies in place with Level, register targets with AddWall, call StartDirecting and
 * read the orders that the fake attackers recorded. The first update comes inside StartDirecting
 * and later ones depend on elapsed time, so the tests step the clock with Frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/BattlefieldFixture.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/targets/AttackTarget.h"

namespace {

using engine::Vec3;
using game::bowhold::AttackTarget;
using game::bowhold::BattlefieldDirector;
using game::bowhold::TargetOwner;

// Compares by distance with a small tolerance, because results such as 2.4 and 3.2 are not exact
// in floating point.
MATCHER_P(Near, expected, "") {
    return glm::length(arg - expected) < 1e-4f;
}

struct SpotCase {
    const char* name;
    Vec3 target;
    Vec3 spawn;
    Vec3 unit;
    float distance;
    Vec3 expected;
};

TEST(AttackSpotTest,
     TheSpotIsOnTheSpawnToTargetLineAttackDistanceShortOfTheTargetOrWhereTheUnitIs) {
    // For the slanted line, spawn to target is 5 long, so one unit back from (3, 0, 4) is (3 -
    // 0.6, 0, 4 - 0.8) = (2.4, 0, 3.2). Reach is measured along the line only: the unit at (1, 0,
    // 3) is about 3.16 from its target, yet holds its ground because it is 1 along the line, under
    // the reach of 2. The sideways offset is kept, which is why (10, 0, 4) ends at (2, 0, 4).
    const SpotCase cases[] = {
        {"a unit marching on the wall stops its reach short",
         {0, 0, 0},
         {20, 0, 0},
         {10, 0, 0},
         2,
         {2, 0, 0}},
        {"a unit off the line keeps its lane", {0, 0, 0}, {20, 0, 0}, {10, 0, 4}, 2, {2, 0, 4}},
        {"a unit past its target turns back to reach it",
         {0, 0, 0},
         {20, 0, 0},
         {-5, 0, 0},
         2,
         {-2, 0, 0}},
        {"a slanted line", {3, 0, 4}, {0, 0, 0}, {0, 0, 0}, 1, {2.4f, 0, 3.2f}},
        // Backing off to the exact reach would have an archer flee a defender for good.
        {"a unit within reach in front of its target holds its ground",
         {0, 0, 0},
         {20, 0, 0},
         {1, 0, 3},
         2,
         {1, 0, 3}},
        {"a unit within reach past its target holds its ground",
         {0, 0, 0},
         {20, 0, 0},
         {-1.5f, 0, 0},
         2,
         {-1.5f, 0, 0}},
        {"an archer a defender walked up to beyond the spawn holds its ground",
         {25, 0, 0},
         {20, 0, 0},
         {30, 0, 0},
         9,
         {30, 0, 0}},
        {"a target at the spawn gives no line: the unit stays",
         {20, 0, 0},
         {20, 0, 0},
         {10, 0, 0},
         2,
         {10, 0, 0}},
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(BattlefieldDirector::AttackSpot(c.target, c.spawn, c.unit, c.distance),
                    Near(c.expected));
    }
}

/// A director over a level view of enemies and a castle wall target at the origin.
class BattlefieldDirectorTest : public battlefieldtest::BattlefieldTest {
protected:
    BattlefieldDirectorTest() { director->Initialize(); }
    // Runs before the fixture's members are destroyed, so the director is disposed while its
    // targets, bus and level provider still exist.
    ~BattlefieldDirectorTest() override { director->Dispose(); }

    /// Enemies at `positions` with the enemies parent at (20, 0, 0), shown by the level view.
    game::bowhold::EnemiesParent* Level(const std::vector<Vec3>& positions) {
        std::vector<std::string> types(positions.size(), "EnemyMelee");
        game::bowhold::EnemiesParent* enemies = MakeEnemies(types, positions);
        // Units are spawned before the provider gets the level, so the first update already finds
        // them.
        enemies->SpawnUnits();
        levels->level = MakeLevelView(*enemies, castle);
        return enemies;
    }

    /// A `Player` target at `position`.
    void AddWall(const Vec3& position) {
        // Allocated one by one, so a registered target keeps its address when the vector grows.
        walls.push_back(std::make_unique<AttackTarget>(nullptr, TargetOwner::Player, position));
        targets->Add(*walls.back());
    }

    // Shared with the director, which is built before there is a level; Level fills it in later.
    // It must stay declared above `director`, whose initializer uses it.
    std::shared_ptr<battlefieldtest::FixedLevelViewProvider> levels =
        std::make_shared<battlefieldtest::FixedLevelViewProvider>();
    std::shared_ptr<BattlefieldDirector> director =
        std::make_shared<BattlefieldDirector>(targets, bus, levels, routineProvider);
    game::bowhold::Castle* castle = MakeCastle();
    std::vector<std::unique_ptr<AttackTarget>> walls;
};

TEST_F(BattlefieldDirectorTest, UpdatesAtOnceThenTenTimesASecond) {
    game::bowhold::EnemiesParent* enemies = Level({{10, 0, 0}});
    AddWall({0, 0, 0});
    const auto& orders = Enemy(*enemies, 0).attacker->orders;

    director->StartDirecting();
    EXPECT_EQ(orders.size(), 1u);
    Frames(1, 0.05);
    EXPECT_EQ(orders.size(), 1u);
    // With the frame before, 20 frames of 0.05 make one second: ten updates on top of the
    // immediate one give 11.
    Frames(19, 0.05);
    EXPECT_EQ(orders.size(), 11u);

    director->StopDirecting();
    // Half a second, which would bring five more orders if directing went on.
    Frames(10, 0.05);
    EXPECT_EQ(orders.size(), 11u);
    ASSERT_FALSE(orders.empty());
    EXPECT_THAT(orders.back().spot, Near(Vec3{2, 0, 0}));
}

TEST_F(BattlefieldDirectorTest, TheTargetIsTheOneClosestToAPointReachAheadOnTheCastleSide) {
    // Set before Level, which creates the units through this factory.
    factory->reach = 4;
    game::bowhold::EnemiesParent* enemies = Level({{10, 0, 0}});
    // From the probe (6, 0, 0) the wall at 3 is nearer; from the unit, the one at 12 would be.
    AddWall({12, 0, 0});
    // Added after the wall at 12, so simply taking the first target would fail the test.
    AddWall({3, 0, 0});

    director->StartDirecting();
    const auto& orders = Enemy(*enemies, 0).attacker->orders;
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_THAT(orders[0].targetPosition, Near(Vec3{3, 0, 0}));
}

TEST_F(BattlefieldDirectorTest, DeadUnitsAndUnitsWithoutATargetGetNoOrders) {
    game::bowhold::EnemiesParent* enemies = Level({{10, 0, 0}, {12, 0, 0}});
    Enemy(*enemies, 0).receiver->Kill();

    director->StartDirecting();
    // The living unit gets nothing from the first update because no target is registered yet.
    EXPECT_TRUE(Enemy(*enemies, 1).attacker->orders.empty());
    AddWall({0, 0, 0});
    // 0.15 seconds cover exactly one further update, at 0.1, so the living unit has one order and
    // the dead one still none.
    Frames(3, 0.05);
    EXPECT_TRUE(Enemy(*enemies, 0).attacker->orders.empty());
    EXPECT_EQ(Enemy(*enemies, 1).attacker->orders.size(), 1u);
    EXPECT_EQ(director->GetActiveEnemies(),
              (std::vector<game::bowhold::Unit*>{Enemy(*enemies, 1).unit}));
}

TEST_F(BattlefieldDirectorTest, PlayerUnitsAreDirectedAtBotsAfterTheEnemies) {
    game::bowhold::EnemiesParent* enemies = Level({{10, 0, 0}});
    AddWall({0, 0, 0});
    battlefieldtest::FakeUnit ally =
        battlefieldtest::FakeUnitFactory::PartsOf(*factory->Create("AllyMelee", nullptr));
    ally.unit->targetOwner = TargetOwner::Player;
    ally.unit->toAttack = TargetOwner::Bot | TargetOwner::Neutral;
    // The ally stands 1 from the wall and 9 from the enemy, so an order for (10, 0, 0) shows that
    // the owners in `toAttack` decide before distance does.
    ally.unit->GetTransform().SetPosition({1, 0, 0});
    director->PlayerUnits.emplace_back(ally.unit);

    director->StartDirecting();
    ASSERT_EQ(ally.attacker->orders.size(), 1u);
    EXPECT_THAT(ally.attacker->orders[0].targetPosition, Near(Vec3{10, 0, 0}));
    EXPECT_EQ(Enemy(*enemies, 0).attacker->orders.size(), 1u);

    // A new level empties the list, so units added for the previous one are not directed again.
    bus->Fire(game::levelbased::LevelStarted{});
    EXPECT_TRUE(director->PlayerUnits.empty());
}

TEST_F(BattlefieldDirectorTest, DirectingStopsWhenTheLevelEndsOrTheCastleFalls) {
    game::bowhold::EnemiesParent* enemies = Level({{10, 0, 0}});
    AddWall({0, 0, 0});
    const auto& orders = Enemy(*enemies, 0).attacker->orders;
    Frame();

    director->StartDirecting();
    bus->FireWithInterfaces(game::levelbased::LevelFailing{});
    Frames(10, 0.05);
    // Only the order from StartDirecting; the ten frames would have added five.
    EXPECT_EQ(orders.size(), 1u);

    // The level view reports the fall to a bus of its own, so only the director's own watch
    // of the castle can stop it.
    auto quiet = std::make_shared<engine::SignalBus>();
    quiet->DeclareSignalWithInterfaces<game::levelbased::LevelFailing>();
    levels->level->Inject(quiet);
    bus->Fire(game::levelbased::LevelStarted{});
    director->StartDirecting();
    Destroy(*castle);
    Frames(10, 0.05);
    // One order from each of the two StartDirecting calls, and none from the frames after the
    // castle is destroyed.
    EXPECT_EQ(orders.size(), 2u);
}

}  // namespace
