/*
 * Checks where obstacles are placed, how their slots and targets are given back, what happens on
 * bad requests, and how a mine explodes. The parent tests follow one obstacle from its slot
 * through its death or destruction to the reuse of that slot. The mine tests put a barricade
 * within the blast and count explosions through a subscription. Many checks stand on purpose
 * before or after a `Frame()`: lists and targets change with the death itself, while objects
 * disappear in the frame that follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ResourceError.h"
#include "game/bowhold/obstacles/Mine.h"
#include "game/bowhold/obstacles/ObstacleDefence.h"
#include "game/bowhold/units/AttackerSettings.h"
#include "game/bowhold/weapons/Exploder.h"
#include "game/obstacles/ObstaclesFixture.h"

namespace {

using game::bowhold::ObstaclesPresetView;
using game::bowhold::ObstacleType;

class ObstaclesParentTest : public obstaclestest::ObstaclesTest {
protected:
    // Reads x relative to the parent, so the values are slot offsets, listed in the order in which
    // the parent holds its presets.
    std::vector<float> LocalXs() const {
        std::vector<float> xs;
        for (ObstaclesPresetView* view : parent->ObstaclesPresetViews())
            xs.push_back(view->GetTransform().LocalPosition().x);
        return xs;
    }
};

TEST_F(ObstaclesParentTest, ObstaclesTakeTheFirstFreeSlotAndADeadOneFreesItsSlot) {
    ObstaclesPresetView& first = parent->AddObstacles(ObstacleType::Barricade);
    ObstaclesPresetView& second = parent->AddObstacles(ObstacleType::Mine);
    parent->AddObstacles(ObstacleType::Barricade);
    Frame();
    EXPECT_EQ(LocalXs(), (std::vector<float>{0.0f, 5.0f, 10.0f}));
    EXPECT_EQ(&first.GetTransform().GetParent()->GetGameObject(), &parent->GetGameObject());
    EXPECT_EQ(PlayerTargets(), 3u) << "each obstacle is a player's target";
    EXPECT_EQ(second.AttackReceiver(), second.ObstacleDefence->Receiver());
    EXPECT_EQ(first.TargetOwner(), game::bowhold::TargetOwner::Player);

    // The preset is about to be destroyed, after which the reference `first` must not be used; the
    // handle can still be asked whether it is alive.
    const engine::Handle<ObstaclesPresetView> firstHandle(&first);
    Break(first);
    EXPECT_EQ(PlayerTargets(), 2u) << "a dead obstacle is no target any more";
    // No frame has run since the hit: the parent drops a dead preset at once and the others keep
    // their places.
    EXPECT_EQ(LocalXs(), (std::vector<float>{5.0f, 10.0f}));
    Frame();
    EXPECT_FALSE(firstHandle.IsAlive()) << "the dead preset is destroyed";

    ObstaclesPresetView& next = parent->AddObstacles(ObstacleType::Barricade);
    EXPECT_EQ(next.GetTransform().LocalPosition().x, 0.0f) << "the freed slot is taken first";
    // With the slots at 0, 5 and 10 taken again, the first free one is 15.
    EXPECT_EQ(parent->FreeSlot().x, 15.0f);
}

TEST_F(ObstaclesParentTest, APresetDestroyedWithTheLevelFreesItsSlotAndIsNoTarget) {
    ObstaclesPresetView& first = parent->AddObstacles(ObstacleType::Barricade);
    ObstaclesPresetView& second = parent->AddObstacles(ObstacleType::Barricade);
    // Destroyed without a death, as when a level is cleared, so the slot and the target have to be
    // given back by the destruction itself.
    world.Destroy(&first.GetGameObject());
    Frame();
    EXPECT_EQ(parent->FreeSlot().x, 0.0f);
    // The query point is where the destroyed preset stood. If it were still listed it would win at
    // distance 0; instead the second one, at world x 10, is found.
    EXPECT_EQ(targets->GetClosestTarget({5.0f, 0.0f, 0.0f}, game::bowhold::TargetOwner::Player),
              &second);
}

TEST_F(ObstaclesParentTest, AnObstacleOutlivingItsParentDiesWithoutCallingIt) {
    ObstaclesPresetView& view = parent->AddObstacles(ObstacleType::Mine);
    Frame();
    // Destroys only the parent component. Its object and the preset below it stay, so the preset
    // has to die with nobody to report to.
    world.Destroy(parent);
    Frame();
    const engine::Handle<ObstaclesPresetView> handle(&view);
    Break(view);
    Frame();
    EXPECT_FALSE(handle.IsAlive()) << "the preset still goes at its death";
}

// One refused request: `arrange` breaks the setup, and `message` is a part of the text that the
// thrown exception must contain.
struct RefusedCase {
    const char* name;
    std::function<void()> arrange;
    ObstacleType type;
    std::string message;
};

TEST_F(ObstaclesParentTest, ABadRequestFailsPlainlyAndPlacesNothing) {
    // The cases share one fixture and run in this order, so a changed preset list or a missing
    // factory carries over to those after it. The first case needs the shipped list and therefore
    // comes before the changes.
    const RefusedCase cases[] = {
        {"no preset of the type", [] {}, ObstacleType::None, "The source sequence is empty."},
        {"a preset naming a missing template",
         [this] {
             presets->presets = {{"Obstacles/Nowhere", ObstacleType::Mine}};
         },
         ObstacleType::Mine, "Obstacles/Nowhere"},
        {"a template whose root is no obstacle preset",
         [this] {
             presets->presets = {{"Effects/Burning", ObstacleType::Mine}};
         },
         ObstacleType::Mine, "ObstaclesPresetView"},
        {"an obstacles parent without a preset factory", [this] { parent->Inject({}, targets); },
         ObstacleType::Mine, "no obstacle preset factory"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Counted after `arrange` and before the request, so an object left behind at the scene's
        // root shows up as a difference.
        const size_t objects = world.ActiveScene()->Roots().size();
        try {
            parent->AddObstacles(c.type);
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Gives a half-made preset its frame to be destroyed before the leftovers are counted.
        Frame();
        EXPECT_TRUE(parent->ObstaclesPresetViews().empty());
        EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
        EXPECT_EQ(world.ActiveScene()->Roots().size(), objects);
        EXPECT_EQ(PlayerTargets(), 0u);
    }
}

TEST_F(ObstaclesParentTest, PresetsOfOneTypeAreDrawnAmongOnTheEnginesRandomGenerator) {
    // Two templates share one type, so `Get` has a real choice. If both are equally likely, 20
    // draws miss one of them about twice in a million runs.
    presets->presets = {{"Obstacles/Barricade", ObstacleType::Barricade},
                        {"Obstacles/Mine", ObstacleType::Barricade}};
    std::set<std::string> drawn;
    for (int i = 0; i < 20; ++i)
        drawn.insert(
            presets->Get(ObstacleType::Barricade, engine::Engine::Get().GetRandom())->File());
    EXPECT_EQ(drawn.size(), 2u);
    // The new list has no preset of type `Mine`, so there is nothing to draw from and `Get`
    // throws.
    EXPECT_THROW(presets->Get(ObstacleType::Mine, engine::Engine::Get().GetRandom()),
                 game::bowhold::EmptySequenceError);
}

/// A mine at the first slot (5, 0, 0) and a barricade beside it, within the blast.
class MineTest : public obstaclestest::ObstaclesTest {
protected:
    MineTest() {
        // Set before the first obstacle is added. With 1.5 the barricade stands at world x 6.5;
        // with the usual spacing of 5 it would stand at x 10.
        parent->distanceBetweenObstacles = 1.5f;
        mine = &parent->AddObstacles(ObstacleType::Mine);
        barricade = &parent->AddObstacles(ObstacleType::Barricade);
        // Found in the preset's children, since the part that explodes need not be on the preset's
        // root object.
        exploder = mine->GetGameObject().GetComponentInChildren<game::bowhold::Exploder>();
        explosions_ = exploder->OnExploded.Subscribe([this] { ++explosions; });
    }

    /// A footman's strike on the mine, as the director's enemies deal it.
    void Strike(unitstest::FighterParts& enemy) {
        // Goes through the attacker, so the mine is worn down by the enemy's own attack settings
        // and not by a made-up hit.
        enemy.attacker->AttackTarget(mine->AttackReceiver());
    }

    ObstaclesPresetView* mine = nullptr;
    ObstaclesPresetView* barricade = nullptr;
    game::bowhold::Exploder* exploder = nullptr;
    int explosions = 0;

private:
    engine::Subscription explosions_;
};

TEST_F(MineTest, AMineBrokenByEnemiesExplodesOnceHurtingEnemiesAroundAndNoObstacle) {
    unitstest::FighterParts striker =
        MakeFighter(unitstest::Settings({unitstest::Attack("Stab", 1.1f, 12)}));
    striker.object->GetTransform().SetPosition({6.5f, 0.0f, 0.0f});
    striker.object->AddComponent<engine::BoxCollider>();
    // About 2.5 m from the mine: 2 along x, 0.5 up and 1.5 along z.
    unitstest::DefenceParts near = Enemy(1000, {7.0f, 0.5f, 1.5f});
    // The centre lies 2 m beyond the explosion radius, so the 1 m box, reaching half a metre back,
    // is still outside it.
    unitstest::DefenceParts far =
        Enemy(1000, {5.0f + exploder->explosionRadius + 2.0f, 0.5f, 0.0f});
    // The obstacles go through their first frame here, which makes their defences available before
    // the strikes begin.
    Frame();
    const int barricadeHealth = barricade->ObstacleDefence->damageHandler->CurrentHealth();
    const int damage = exploder->attackSetup.initialDamage;

    int strikes = 0;
    // The limit of 100 keeps the test from hanging if the strikes do no damage; the assertion
    // below then fails.
    while (mine->ObstacleDefence->IsAlive() && strikes < 100) {
        Strike(striker);
        ++strikes;
    }
    ASSERT_FALSE(mine->ObstacleDefence->IsAlive());
    EXPECT_GT(strikes, 1) << "the mine takes a few strikes";
    // Strikes the mine once more while it is dead but not yet destroyed, to show that a late blow
    // sets off no second explosion. After the next `Frame()` the preset is gone and `mine` must
    // not be used.
    Strike(striker);
    Frame();

    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(near.health->CurrentHealth(), 1000 - damage);
    // The striker starts with 100 health, which can't fall below 0: a blast of 40 leaves 60, and
    // one of 150 leaves 0.
    EXPECT_EQ(striker.health->CurrentHealth(), 100 - std::min(100, damage));
    EXPECT_EQ(far.health->CurrentHealth(), 1000) << "out of reach";
    EXPECT_EQ(barricade->ObstacleDefence->damageHandler->CurrentHealth(), barricadeHealth)
        << "explosions spare obstacles";
    EXPECT_TRUE(barricade->ObstacleDefence->IsAlive());
    EXPECT_EQ(PlayerTargets(), 1u);
    EXPECT_EQ(parent->ObstaclesPresetViews(), std::vector<ObstaclesPresetView*>{barricade});
}

TEST_F(MineTest, TheExplosionPlaysOnBesideThePresetAfterItIsGone) {
    Frame();
    engine::GameObject* fx = world.Find("Explosion");
    ASSERT_NE(fx, nullptr);
    // Taken before the break, while the effect still belongs to the preset, to compare with its
    // place under the new parent.
    const engine::Vec3 where = fx->GetTransform().Position();
    Break(*mine);
    Frame();
    ASSERT_TRUE(engine::Handle<engine::GameObject>(fx).IsAlive());
    EXPECT_EQ(fx->GetTransform().GetParent(), &parent->GetTransform());
    // Moving to another parent recalculates the position in floating point, so a tiny difference
    // is allowed.
    EXPECT_LT(glm::length(fx->GetTransform().Position() - where), 1e-4f) << "where it was";
    bool playing = false;
    // An effect may consist of several particle systems; one that is still running is enough.
    for (auto* system : fx->GetComponentsInChildren<engine::ParticleSystem>())
        playing = playing || system->IsAlive();
    EXPECT_TRUE(playing);
    EXPECT_EQ(world.Find("Mine"), nullptr);
}

TEST_F(MineTest, TheDefenceDiesOnceAndKeepsTheKillingHit) {
    Frame();
    game::bowhold::ObstacleDefence& defence = *mine->ObstacleDefence;
    EXPECT_TRUE(defence.Receiver()->IsActive()) << "available from its first frame";
    std::vector<bool> availability;
    int deaths = 0;
    // Subscribed after the first frame, so the change to available is already over and only the
    // loss at death is recorded.
    engine::Subscription a =
        defence.OnAvailabilityChanged().Subscribe([&](bool v) { availability.push_back(v); });
    engine::Subscription d = defence.OnDeath().Subscribe([&] { ++deaths; });
    const int health = defence.damageHandler->CurrentHealth();
    // Leaves exactly 1 health: from 30, a hit of 29. The next hit of 5 kills, and the one after it
    // meets a dead defence and must change nothing.
    defence.InitialAffectWith(Hit(health - 1));
    EXPECT_TRUE(defence.IsAlive());
    defence.InitialAffectWith(Hit(5));
    defence.InitialAffectWith(Hit(5));
    EXPECT_FALSE(defence.IsAlive());
    EXPECT_FALSE(defence.IsAffectable());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(availability, std::vector<bool>{false});
    EXPECT_TRUE(defence.LastHandledAttack().isDeathAttack);
    // The record keeps the full damage of the hit, 5, although only 1 health was left to take.
    EXPECT_EQ(defence.LastHandledAttack().initialAttack.Damage, 5);
    EXPECT_EQ(explosions, 1);
}

}  // namespace
