/*
 * Runs the whole program through one level and checks that the views follow each other from home
 * to preview to game and then to end. A polling loop records which kind of view is current while
 * it waits for the wanted one to be fully blended in. The rigs, the castle and the level are then
 * reached through the program's own container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ProgramTest.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/GameCamerasController.h"
#include "game/bowhold/cameras/VirtualCamera.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/shooting/ShootingControl.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using game::bowhold::CameraType;

/// The real program, its views followed frame by frame.
class CamerasInPlayTest : public gametest::ProgramTest {
protected:
    CamerasInPlayTest() { PressThroughLevelWindows(); }

    // Null until the app container exists and has been built, and while the provider has no
    // controller to give; the poll treats these cases as not shown yet.
    game::bowhold::GameCamerasController* Controller() {
        engine::Container* c = host_->AppContainer();
        if (c == nullptr || !c->IsBuilt())
            return nullptr;
        return c->Resolve<game::bowhold::GameCamerasControllerProvider>()->Instance();
    }
    /// Runs until `type` is the current view and the brain has blended to it, noting every
    /// kind of view that was current on the way.
    bool RunUntilShown(CameraType type, double seconds) {
        return host_->RunUntil(
            [&] {
                game::bowhold::GameCamerasController* controller = Controller();
                if (controller == nullptr)
                    return false;
                const CameraType current = controller->CurrentCameraType();
                // A kind is added only when it differs from the last one noted, so many polls on
                // one view leave a single entry. The list is kept between calls.
                if (current != CameraType::None && (shown.empty() || shown.back() != current))
                    shown.push_back(current);
                // The type changes as soon as the switch is made, so the blend has to be over as
                // well.
                return current == type && !controller->Brain()->IsBlending();
            },
            static_cast<int>(seconds * 60));
    }
    // Use it only after a view has been shown: it dereferences the controller, which can be null
    // during start-up.
    engine::VirtualCamera& Rig(CameraType type) { return *Controller()->GetCamera(type).Camera(); }
    game::bowhold::LevelView& Level() {
        return *host_->AppContainer()->Resolve<game::bowhold::ILevelViewProvider>()->Level();
    }

    std::vector<CameraType> shown;
};

TEST_F(CamerasInPlayTest, ALevelGoesHomePreviewGameAndEndEachViewOnItsTarget) {
    // Asserted because the lines below dereference the level and the controller. The 30 seconds
    // become a limit of 1800 for RunUntil.
    ASSERT_TRUE(RunUntilShown(CameraType::Game, 30));
    EXPECT_EQ(shown,
              (std::vector<CameraType>{CameraType::Home, CameraType::Preview, CameraType::Game}));
    game::bowhold::Castle& castle = *Level().Castle();
    auto& homeAimer = *castle.GetGameObject().GetComponent<game::bowhold::CameraAimer>();
    EXPECT_EQ(homeAimer.Group().members.size(), castle.Sections().size());
    EXPECT_FALSE(Rig(CameraType::Home).lookAt) << "let go when the preview took over";
    EXPECT_FALSE(Rig(CameraType::Preview).lookAt);
    auto* bow = castle.GetGameObject().GetComponent<game::bowhold::ShootingControl>();
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(Rig(CameraType::Game).follow.Get(), bow->ShootingAnchor().GetParent());
    EXPECT_EQ(Controller()->Brain()->ActiveVirtualCamera(), &Rig(CameraType::Game));
    EXPECT_NO_THROW(Controller()->GetCamera(CameraType::ArrowsCloud)) << "the castle's volley view";

    auto bus = host_->AppContainer()->Resolve<engine::SignalBus>();
    // The failing level is announced on the bus instead of being played out, and the end view has
    // to follow from that signal.
    bus->FireWithInterfaces(game::levelbased::LevelFailing{});
    ASSERT_TRUE(RunUntilShown(CameraType::End, 5));
    EXPECT_FALSE(Rig(CameraType::End).lookAt);
    EXPECT_FALSE(Rig(CameraType::End).follow);
    EXPECT_FALSE(Rig(CameraType::Game).follow);
}

}  // namespace
