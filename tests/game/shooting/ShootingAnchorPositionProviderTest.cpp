/*
 * Checks that the joystick drawing gets its origin from the place of the bow on the screen. The
 * provider goes from the level to its castle, from there to the bow's anchor, and projects that
 * point with the main camera. The fixture builds the chain of level, castle and bow but leaves out
 * the camera and the current level, so each test decides which links exist.
 */
#include "game/bowhold/shooting/ShootingAnchorPositionProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/shooting/ShootingControl.h"

namespace {

// The level is whatever the test sets, and null means that there is none. `FindLevelView` does
// nothing, so it cannot replace that choice.
class OneLevel : public game::bowhold::ILevelViewProvider {
public:
    game::bowhold::LevelView* Level() const override { return level; }
    void FindLevelView() override {}
    game::bowhold::LevelView* level = nullptr;
};

/// A level whose castle's bow anchor stands at (0, 5, 0), and the joystick drawing's provider.
class ShootingAnchorPositionProviderTest : public enginetest::ManualEngineTest {
protected:
    ShootingAnchorPositionProviderTest() {
        engine::GameObject* castleObject = world.CreateObject("Castle");
        auto* castle = castleObject->AddComponent<game::bowhold::Castle>();
        castle->Defence = castleObject->AddComponent<game::bowhold::CastleDefence>();
        bow = castleObject->AddComponent<game::bowhold::ShootingControl>();
        engine::GameObject* anchor = world.CreateObject("Anchor", &castleObject->GetTransform());
        anchor->GetTransform().SetPosition({0, 5, 0});
        bow->shootingAnchor = &anchor->GetTransform();
        level = world.CreateObject("Level")->AddComponent<game::bowhold::LevelView>();
        // Ties the castle to the level, through which the provider has to find the bow.
        level->WatchCastle(*castle);
        provider = world.CreateObject("Joystick")
                       ->AddComponent<game::bowhold::ShootingAnchorPositionProvider>();
        // The provider gets the level source while it is still empty, so the level must be looked
        // up when the origin is asked for.
        provider->Inject(levels);
    }

    engine::Camera& CameraAt(engine::Vec3 position) {
        // Made only on request, so that a test can also ask for the origin while there is no
        // camera.
        engine::GameObject* object = world.CreateObject("Main Camera");
        object->GetTransform().SetPosition(position);
        return *object->AddComponent<engine::Camera>();
    }

    std::shared_ptr<OneLevel> levels = std::make_shared<OneLevel>();
    game::bowhold::ShootingControl* bow = nullptr;
    game::bowhold::LevelView* level = nullptr;
    game::bowhold::ShootingAnchorPositionProvider* provider = nullptr;
};

TEST_F(ShootingAnchorPositionProviderTest, TheOriginIsTheBowsPixelOnTheMainCamera) {
    levels->level = level;
    CameraAt({0, 5, -20});  // looking along +z straight at the anchor
    // Camera and anchor share x = 0 and y = 5, so the anchor projects onto the middle of the
    // screen whatever its size.
    const engine::Vec2 centre = engine::Screen::Size() * 0.5f;
    EXPECT_NEAR(glm::length(provider->GetOriginPosition() - centre), 0.0f, 1e-3f);
    // Only the anchor moves and the camera stays, so a larger x shows that the position is worked
    // out anew on each call.
    bow->shootingAnchor->SetPosition({2, 5, 0});
    EXPECT_GT(provider->GetOriginPosition().x, centre.x) << "right of the centre";
    EXPECT_TRUE(provider->RequiresUpdating());
}

TEST_F(ShootingAnchorPositionProviderTest, WithoutACameraLevelOrBowItSaysWhatIsMissing) {
    levels->level = level;
    // One link is missing at each step and the earlier ones are put back, so every throw has a
    // single cause. The exception types are not related: a missing camera or level is a
    // `runtime_error`, while a bow without its anchor is a `logic_error`.
    EXPECT_THROW(provider->GetOriginPosition(), std::runtime_error) << "no camera";
    CameraAt({0, 5, -20});
    levels->level = nullptr;
    EXPECT_THROW(provider->GetOriginPosition(), std::runtime_error) << "no level";
    levels->level = level;
    bow->shootingAnchor = nullptr;
    EXPECT_THROW(provider->GetOriginPosition(), std::logic_error) << "no bow anchor";
}

}  // namespace
