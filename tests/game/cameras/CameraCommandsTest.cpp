/*
 * Checks the commands that switch the camera to the home, preview, game and end views. The fixture
 * builds a level with a castle and an enemies parent; a test then executes a command and reads the
 * controller's current type, the look-at and follow targets of the rig behind each view, and the
 * returned task. Commands reach the controller through provider and the level through levels, so a
 * test can break a dependency by changing either before it makes the command. Only the game switch
 * keeps its task open until the blend has ended.
 */
#include "game/bowhold/cameras/CameraCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/camera/TargetGroup.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/castle/CastleSection.h"
#include "game/bowhold/shooting/ShootingControl.h"
#include "game/cameras/CamerasFixture.h"

namespace {

using game::bowhold::CameraType;

// Hands out whatever level a test assigns, and null when no level is to be in place.
struct FixedLevelViewProvider : game::bowhold::ILevelViewProvider {
    game::bowhold::LevelView* level = nullptr;
    game::bowhold::LevelView* Level() const override { return level; }
    void FindLevelView() override {}
};

/// A level view with a two-section castle (its home aimer on the root, a bow on a mount) and
/// an enemies parent, and one view of each kind the commands switch to.
class CameraCommandsTest : public camerastest::CamerasTest {
protected:
    CameraCommandsTest() {
        View(CameraType::Home, "Home", {0, 5, -20});
        View(CameraType::Preview, "Preview", {40, 5, -20});
        View(CameraType::Game, "Game", {5, 9, -25});
        game::bowhold::VirtualCamera& end = View(CameraType::End, "End", {20, 10, -30});
        // The end view starts with a target of its own, so the later check that its look-at is
        // empty proves the command cleared it.
        end.LookAt(&Point("Authored", {20, 0, 0}));

        engine::GameObject* root = world.CreateObject("Level");
        auto* view = root->AddComponent<game::bowhold::LevelView>();
        engine::GameObject* enemies = world.CreateObject("Enemies", &root->GetTransform());
        enemies->GetTransform().SetPosition({42, 0, 0});
        view->enemiesParent = engine::Handle<game::bowhold::EnemiesParent>(
            enemies->AddComponent<game::bowhold::EnemiesParent>());
        castle = &MakeCastle(*root);
        view->WatchCastle(*castle);
        levels->level = view;
        Frame();
    }

    // Builds the castle and, on the way, sets the fixture's aimer and bow, which the tests compare
    // against.
    game::bowhold::Castle& MakeCastle(engine::GameObject& parent) {
        engine::GameObject* root = world.CreateObject("Castle", &parent.GetTransform());
        auto* defence = root->AddComponent<game::bowhold::CastleDefence>();
        auto* made = root->AddComponent<game::bowhold::Castle>();
        made->Defence = engine::Handle<game::bowhold::CastleDefence>(defence);
        auto* group = root->AddComponent<engine::TargetGroup>();
        aimer = root->AddComponent<game::bowhold::CameraAimer>();
        aimer->TargetGroup = engine::Handle<engine::TargetGroup>(group);
        // Sections at x = -2 and x = -6 with equal weights put the group's centre at (-4, 0, 0),
        // which the home framing test expects.
        for (float x : {-2.0f, -6.0f}) {
            engine::GameObject* section = world.CreateObject("Section", &root->GetTransform());
            section->GetTransform().SetPosition({x, 0, 0});
            made->InstallSection(*section->AddComponent<game::bowhold::CastleSection>());
        }
        bow = world.CreateObject("Bow", &root->GetTransform());
        bow->GetTransform().SetPosition({-1, 9, -4});
        // The shooting control is given the anchor, yet the game view is expected to take the
        // anchor's parent, the bow mount; as two separate objects they cannot be mixed up
        // unnoticed.
        engine::GameObject* anchor = world.CreateObject("Anchor", &bow->GetTransform());
        auto* control = root->AddComponent<game::bowhold::ShootingControl>();
        control->shootingAnchor = engine::Handle<engine::Transform>(&anchor->GetTransform());
        return *made;
    }

    // The end switch takes only the controller's provider, as it has no target to look up in a
    // level. The members are read at the time of the call, so a provider replaced earlier in the
    // test is the one the command gets.
    template <typename Command>
    std::shared_ptr<corvane::commands::ICommand> Make() {
        if constexpr (std::is_same_v<Command, game::bowhold::SwitchToEndCamera>)
            return std::make_shared<Command>(provider);
        else
            return std::make_shared<Command>(provider, levels);
    }
    engine::VirtualCamera& Rig(CameraType type) { return *controller->GetCamera(type).Camera(); }

    std::shared_ptr<FixedLevelViewProvider> levels = std::make_shared<FixedLevelViewProvider>();
    game::bowhold::Castle* castle = nullptr;
    game::bowhold::CameraAimer* aimer = nullptr;
    engine::GameObject* bow = nullptr;
};

TEST_F(CameraCommandsTest, EachViewTakesItsTargetAndThePreviousOneLetsGo) {
    const struct {
        const char* name;
        std::function<std::shared_ptr<corvane::commands::ICommand>()> make;
        CameraType type;
        std::function<engine::Transform*()> target;
        bool blocks;
    } steps[] = {
        {"home", [&] { return Make<game::bowhold::SwitchToHomeCamera>(); }, CameraType::Home,
         [&] { return &castle->GetTransform(); }, false},
        {"preview", [&] { return Make<game::bowhold::SwitchToPreviewCamera>(); },
         CameraType::Preview, [&] { return &levels->level->EnemiesParent()->GetTransform(); },
         false},
        {"game", [&] { return Make<game::bowhold::SwitchToGameCamera>(); }, CameraType::Game,
         [&] { return &bow->GetTransform(); }, true},
        {"end", [&] { return Make<game::bowhold::SwitchToEndCamera>(); }, CameraType::End,
         [] { return nullptr; }, false},
    };
    // The steps share one controller and run in order, since each checks that the view before it
    // has lost its targets.
    CameraType previous = CameraType::None;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        auto command = step.make();  // held while it runs, as by its sequence
        engine::Task<void> task = command->Execute();
        EXPECT_EQ(controller->CurrentCameraType(), step.type);
        engine::VirtualCamera& rig = Rig(step.type);
        EXPECT_EQ(rig.lookAt.Get(), step.target());
        EXPECT_EQ(rig.follow.Get(), step.target());
        if (previous != CameraType::None) {
            EXPECT_FALSE(Rig(previous).lookAt) << "the previous view let go";
            EXPECT_FALSE(Rig(previous).follow);
        }
        // The tasks of the other three are already done when Execute returns, even if the view is
        // still blending in.
        EXPECT_EQ(task.IsDone(), !step.blocks);
        const int frames = FramesUntilBlendEnds();
        if (step.blocks) {
            EXPECT_GT(frames, 10) << "a real blend ran";
            EXPECT_FALSE(task.IsDone()) << "held until the blend has ended";
            // The wait may notice the end of the blend a little after the brain does, so the task
            // gets two more frames to complete.
            Frames(2);
        }
        EXPECT_TRUE(task.IsDone());
        EXPECT_FALSE(task.IsFailed());
        previous = step.type;
    }
}

TEST_F(CameraCommandsTest, ADroppedBlockingSwitchIsNotCalledBackAfterTheBlend) {
    View(CameraType::Home, "Start", {-30, 5, -20});
    controller->SwitchCameraTo(CameraType::Home);
    Frame();
    // The shared pointer returned by Make is a temporary, so the command is destroyed at the end
    // of this statement while its task is still waiting.
    engine::Task<void> task = Make<game::bowhold::SwitchToGameCamera>()->Execute();
    EXPECT_FALSE(task.IsDone());
    FramesUntilBlendEnds();
    Frames(3);
    EXPECT_FALSE(task.IsDone());
}

TEST_F(CameraCommandsTest, TheHomeViewFramesEveryInstalledSectionAfresh) {
    engine::Transform& stale = Point("Stale", {50, 0, 0});
    // A leftover member at x = 50 must vanish: the command empties the group before it adds the
    // sections.
    aimer->AddNewTarget(stale);
    // Set before the command runs, because the members it adds take their weight and radius from
    // these two values.
    aimer->focusWeight = 8.0f;
    aimer->targetRadius = 3.0f;
    engine::Task<void> task = Make<game::bowhold::SwitchToHomeCamera>()->Execute();
    ASSERT_TRUE(task.IsDone());
    const auto& members = aimer->Group().members;
    ASSERT_EQ(members.size(), 2u);
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].target.Get(), &castle->Sections()[i]->GetTransform());
        EXPECT_EQ(members[i].weight, 8.0f);
        EXPECT_EQ(members[i].radius, 3.0f);
    }
    EXPECT_EQ(aimer->Group().Center(), engine::Vec3(-4, 0, 0));
}

TEST_F(CameraCommandsTest, AMissingPartFailsTheStepPlainlyAndSwitchesNothing) {
    // The breaks add up, so each case uses a command that still reports its own missing part: the
    // end switch needs no level and can therefore show the missing controller after the level has
    // gone.
    const struct {
        const char* name;
        std::function<void()> breakIt;
        std::function<std::shared_ptr<corvane::commands::ICommand>()> make;
        std::string message;
    } cases[] = {
        // Each case breaks one more part.
        {"a castle without a bow",
         [&] {
             world.Destroy(castle->GetGameObject().GetComponent<game::bowhold::ShootingControl>());
             // The frame lets the destruction take effect before the command looks for the
             // shooting control.
             Frame();
         },
         [&] { return Make<game::bowhold::SwitchToGameCamera>(); },
         "The castle has no shooting control for the game view to follow"},
        {"no level", [&] { levels->level = nullptr; },
         [&] { return Make<game::bowhold::SwitchToPreviewCamera>(); },
         "No level view is in place: the camera has nothing to show"},
        {"no controller",
         [&] { provider = std::make_shared<game::bowhold::GameCamerasControllerProvider>(); },
         [&] { return Make<game::bowhold::SwitchToEndCamera>(); },
         "No cameras controller in the game scene: the views cannot switch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        engine::Task<void> task = c.make()->Execute();
        ASSERT_TRUE(task.IsFailed());
        try {
            task.Result();
            FAIL() << "expected an error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(controller->CurrentCameraType(), CameraType::None);
    }
}

}  // namespace
