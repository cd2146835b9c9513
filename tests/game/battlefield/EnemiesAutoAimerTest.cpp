/*
 * Checks where the auto aimer points for a shot into a box: above a living enemy predicted to be
 * inside it, or at a random point when there is none. Level spawns the enemies and hands their
 * view to the level provider, through which the director, and so the aimer, finds them. Randomness
 * is handled by collecting many aims into a set or by seeding the engine's generator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/battlefield/BattlefieldFixture.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/EnemiesAutoAimer.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace {

using engine::Vec3;
using game::bowhold::ProjectilesPhysics;

/// Shots from (0, 5, 0) at 45 degrees into a box 10 m wide around (20, 0, 0).
class EnemiesAutoAimerTest : public battlefieldtest::BattlefieldTest {
protected:
    // Extents are half sizes, so the box spans x from 15 to 25 and z from -5 to 5.
    EnemiesAutoAimerTest() { box.extents = {5, 1, 5}; }

    /// Enemies at `positions` walking towards -x at `speed`.
    game::bowhold::EnemiesParent* Level(const std::vector<Vec3>& positions, float speed = 0) {
        game::bowhold::EnemiesParent* enemies =
            MakeEnemies(std::vector<std::string>(positions.size(), "EnemyMelee"), positions);
        enemies->SpawnUnits();
        // Speeds can be set only now, because the movement parts are created by SpawnUnits.
        for (size_t i = 0; i < positions.size(); ++i)
            Enemy(*enemies, i).movement->speed = speed;
        levels->level = MakeLevelView(*enemies);
        return enemies;
    }

    Vec3 Aim() { return aimer.GetTargetPointForBounds(anchor, 45, box); }

    /// Every distinct point of `n` aims.
    std::set<std::vector<float>> Aims(int n) {
        // Points are kept as float vectors because a set needs an ordering, which std::vector
        // provides.
        std::set<std::vector<float>> seen;
        for (int i = 0; i < n; ++i) {
            const Vec3 p = Aim();
            seen.insert({p.x, p.y, p.z});
        }
        return seen;
    }

    const Vec3 anchor{0, 5, 0};
    engine::Bounds box{{20, 0, 0}, {5, 1, 5}};
    std::shared_ptr<battlefieldtest::FixedLevelViewProvider> levels =
        std::make_shared<battlefieldtest::FixedLevelViewProvider>();
    // Members are built in declaration order, so the provider must stand above the director and
    // the director above the aimer. The provider is still empty here and is filled by Level.
    std::shared_ptr<game::bowhold::BattlefieldDirector> director =
        std::make_shared<game::bowhold::BattlefieldDirector>(targets, bus, levels, routineProvider);
    game::bowhold::EnemiesAutoAimer aimer{director};
};

TEST_F(EnemiesAutoAimerTest, AimsOneMetreAboveARandomEnemyInsideTheBox) {
    // Inside, on a face (included), beyond the far face, and dead inside.
    game::bowhold::EnemiesParent* enemies =
        Level({{18, 0, 2}, {25, 0, -5}, {26, 0, 0}, {20, 0, 0}});
    Enemy(*enemies, 3).receiver->Kill();

    // Speed is 0, so the aim is the enemy's own position raised by 1. If both enemies are equally
    // likely, 40 aims miss one of them with a chance of 1 in 2^39.
    EXPECT_EQ(Aims(40), (std::set<std::vector<float>>{{18, 1, 2}, {25, 1, -5}}));
}

TEST_F(EnemiesAutoAimerTest, PredictsWhereEachEnemyWillBeWhenTheArrowArrives) {
    const float flight = ProjectilesPhysics::GetFlightTime(anchor, box.center, 45);
    // Beyond 0.5 s the first enemy starts past x = 26, outside the box, and the second ends before
    // x = 13.5, also outside. A shorter flight could let the test pass without any prediction.
    ASSERT_GT(flight, 0.5f);
    // Walking at 4 m/s towards -x: the first comes into the box, the second walks out of it.
    Level({{25.0f + 4.0f * flight - 1.0f, 0, 0}, {15.5f, 0, 0}}, 4);

    const Vec3 aim = Aim();
    // The start 24 + 4 × flight less the walk of 4 × flight leaves 24, give or take float
    // rounding.
    EXPECT_NEAR(aim.x, 24.0f, 1e-3f);
    EXPECT_EQ(aim.y, 1.0f);
}

TEST_F(EnemiesAutoAimerTest, WithNoEnemyInTheBoxAimsAtARandomPointOfItsFloor) {
    Level({{40, 0, 0}});
    // Seeded after the level is built, so no draw made during the set-up can shift the sequence
    // away from the twin generator's.
    engine.GetRandom().Seed(7);
    engine::Random expected(7);

    for (int i = 0; i < 5; ++i) {
        // Each aim must take two draws, x before z; another order or an extra draw breaks the
        // match from there on.
        const float x = 20 + expected.Range(-5.0f, 5.0f);
        const float z = expected.Range(-5.0f, 5.0f);
        EXPECT_EQ(Aim(), (Vec3{x, 0, z}));
    }
    EXPECT_GT(Aims(10).size(), 5u);
}

}  // namespace
