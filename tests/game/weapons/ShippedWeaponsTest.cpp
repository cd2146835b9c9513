/*
 * Loads the game's real settings and templates and checks that they fit the code that uses them:
 * an arrow for each type with its parts wired up, and a trajectory preview with as many dots as
 * its settings ask for.
 */
#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/sounds/Registration.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowAnimator.h"
#include "game/bowhold/weapons/ArrowExploder.h"
#include "game/bowhold/weapons/ArrowProvider.h"
#include "game/bowhold/weapons/Trajectory.h"
#include "game/bowhold/weapons/TrajectorySettings.h"

namespace {

using game::bowhold::Arrow;
using game::bowhold::ArrowType;

/// The game's own assets.
class ShippedWeaponsTest : public weaponstest::WeaponsTest {
protected:
    ShippedWeaponsTest() {
        // The shipped arrows carry their sounds.
        game::bowhold::RegisterSoundComponents();
        // Runs after the base constructor has pointed the root at its empty folder, so the real
        // assets win; the base destructor puts the earlier root back.
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
    }
};

TEST_F(ShippedWeaponsTest, EveryArrowTypeHasATemplateOfThatType) {
    auto provider =
        engine::Resources::LoadSettings<game::bowhold::ArrowProvider>("Settings/ArrowProvider");
    for (ArrowType type :
         {ArrowType::Default, ArrowType::Ice, ArrowType::Fire, ArrowType::Firework}) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::GameObject* root = provider->Get(type, world)->Instantiate(world);
        auto* arrow = root->GetComponent<Arrow>();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->Type, type);
        EXPECT_TRUE(arrow->rb && arrow->triggerSource && arrow->arrowRotation);
        // Asserted, not just expected, because the next check goes through both pointers.
        ASSERT_TRUE(arrow->arrowAnimator && arrow->arrowAnimator->animator);
        EXPECT_TRUE(
            arrow->arrowAnimator->animator->HasState(0, arrow->arrowAnimator->stuckAnimationName));
        // Holds in both directions: the firework must have an exploder, and the other types must
        // not.
        EXPECT_EQ(root->GetComponent<game::bowhold::ArrowExploder>() != nullptr,
                  type == ArrowType::Firework);
    }
}

TEST_F(ShippedWeaponsTest, PreviewDotsComeFromTheShippedTemplate) {
    auto settings = engine::Resources::LoadSettings<game::bowhold::TrajectorySettings>(
        "Settings/TrajectorySettings");
    auto* trajectory = world.CreateObject("Trajectory")->AddComponent<game::bowhold::Trajectory>();
    trajectory->trajectoryPoint = "Arrows/TrajectoryDot";
    // The settings and the dot's template are both given before Init, which creates the dots from
    // them.
    trajectory->Inject(settings);
    trajectory->Init();
    EXPECT_EQ(trajectory->TrajectoryPoints().size(), size_t(settings->numberOfPoints));
}

}  // namespace
