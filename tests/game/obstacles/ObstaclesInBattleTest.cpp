/*
 * Plays the first level's battle in the real program and watches how placed obstacles and melee
 * defenders change the enemies' march. Each test adds its defence to the castle, steps the game
 * until damage shows, and then checks positions and the castle's health. Castle health at its
 * maximum is the proof that nobody reached the wall. Both tests finish by removing part of the
 * defence with a lethal hit and checking that the game lets go of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/BattleProgramTest.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/obstacles/ObstaclesPresetView.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitDefence.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

using game::bowhold::Unit;

/// The real program in the first level's battle, the preview over; nobody shoots, so the
/// enemies march on the castle unhurt unless something else stops or fights them.
class ObstaclesInBattleTest : public gametest::BattleProgramTest {
protected:
    // A constructor can't use the `ASSERT_` macros, so a battle that doesn't start is recorded
    // with `EXPECT_TRUE`.
    ObstaclesInBattleTest() { EXPECT_TRUE(EnterBattle()) << "the first level's battle starts"; }

    talvo::damage::DamageHandler& CastleHealth() { return *Castle().Defence->damageHandler; }

    // Compares each unit with its own maximum, so no starting values need to be stored; with no
    // units the answer is false.
    bool AnEnemyIsHurt() {
        for (const auto& unit : Level().enemiesParent->Units()) {
            auto* health = unit->GetGameObject().GetComponent<talvo::damage::DamageHandler>();
            if (health->CurrentHealth() < health->MaxHealth())
                return true;
        }
        return false;
    }
};

TEST_F(ObstaclesInBattleTest, ABarricadeHoldsTheEnemiesUntilTheyBreakItThenTheyGoOnToTheWall) {
    Castle().AddObstacles(game::bowhold::ObstacleType::Barricade);
    ASSERT_EQ(Castle().ObstaclesParent->ObstaclesPresetViews().size(), 1u);
    game::bowhold::ObstaclesPresetView& barricade =
        *Castle().ObstaclesParent->ObstaclesPresetViews().front();
    auto& health = *barricade.ObstacleDefence->damageHandler;
    // Copied as a number, because the barricade is destroyed later in the test.
    const float front = barricade.Position().x;

    ASSERT_TRUE(StepUntil([&] { return health.CurrentHealth() < health.MaxHealth(); }, 60))
        << "the enemies attack the barricade";
    // A few more seconds of blows: every enemy stands at the barricade, none gets past.
    StepUntil([] { return false; }, 4);
    ASSERT_TRUE(barricade.ObstacleDefence->IsAlive()) << "it holds for some seconds";
    // Without a living enemy the loop below would check nothing and pass.
    ASSERT_FALSE(LivingEnemies().empty());
    for (Unit* enemy : LivingEnemies()) {
        // Enemies come from the side of larger x, so a held one stands between `front` and 3 m
        // before it: with the barricade at x 10, between 10 and 13. A smaller x would mean it got
        // past.
        EXPECT_GT(enemy->Position().x, front) << enemy->GetGameObject().GetName();
        EXPECT_LT(enemy->Position().x, front + 3.0f) << enemy->GetGameObject().GetName();
    }
    EXPECT_EQ(CastleHealth().CurrentHealth(), CastleHealth().MaxHealth());

    // The barricade dies from this hit and its preset goes with it, so neither `barricade` nor
    // `health` is used from here on.
    barricade.ObstacleDefence->InitialAffectWith(Lethal());
    EXPECT_TRUE(
        StepUntil([&] { return CastleHealth().CurrentHealth() < CastleHealth().MaxHealth(); }, 30))
        << "with the barricade gone they march on and strike the wall";
    EXPECT_TRUE(Castle().ObstaclesParent->ObstaclesPresetViews().empty());
}

TEST_F(ObstaclesInBattleTest, TheMeleeSallyMarchesOnTheEnemiesAndFightsThem) {
    std::vector<Unit*> defenders = Castle().AddMeleeDefenders();
    ASSERT_FALSE(defenders.empty());
    auto director = Get<game::bowhold::BattlefieldDirector>();
    // Equal counts show that each defender was handed over once and that the director had no
    // player units before.
    ASSERT_EQ(director->PlayerUnits.size(), defenders.size()) << "handed to the director";
    // Starting positions by index, matching `defenders`, so each unit is measured against its own
    // start.
    std::vector<float> start;
    for (Unit* defender : defenders)
        start.push_back(defender->Position().x);

    ASSERT_TRUE(StepUntil([&] { return AnEnemyIsHurt(); }, 60)) << "the defenders strike";
    // All defenders have to be more than 5 m out, not just the one that struck first: one that
    // started at x 2 must be past x 7.
    for (size_t i = 0; i < defenders.size(); ++i)
        EXPECT_GT(defenders[i]->Position().x, start[i] + 5.0f) << "marched out towards the enemies";
    EXPECT_EQ(CastleHealth().CurrentHealth(), CastleHealth().MaxHealth());

    auto targets = Get<game::bowhold::TargetsProvider>();
    // Looks the unit up by address in the current list on each call, so the same check serves
    // before and after the death.
    auto isTarget = [&](const Unit* unit) {
        for (const auto& entry : targets->Targets().at(game::bowhold::TargetOwner::Player)) {
            if (entry.target == unit)
                return true;
        }
        return false;
    };
    Unit* fallen = defenders.front();
    ASSERT_TRUE(isTarget(fallen));
    auto* defence = dynamic_cast<game::bowhold::UnitDefence*>(fallen->UnitAttackReceiver());
    ASSERT_NE(defence, nullptr);
    // The unit is already in the fight and may have been killed there; a lethal hit is dealt only
    // if it still lives.
    if (defence->IsAlive())
        defence->InitialAffectWith(Lethal());
    EXPECT_FALSE(isTarget(fallen)) << "a fallen defender is no target any more";

    // Nobody shoots: the fight alone decides the battle, one way or the other.
    EXPECT_TRUE(
        StepUntil([&] { return LivingEnemies().empty() || !Castle().Defence->IsAlive(); }, 120))
        << LivingEnemies().size() << " enemies left standing";
}

}  // namespace
