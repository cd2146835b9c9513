/*
 * Checks the cameras controller, which keeps a list of views and shows those of the requested
 * type, and the component that hands an area's views to it. Tests list views, switch between types
 * and read which views are active, whether the brain is blending and what the noise gains are.
 * Actions after a blend and shakes play out over time, so their tests count frames of 0.02 s.
 * Shakes need a second controller, because the assets are loaded when a controller wakes and the
 * fixture's one is awake already.
 */
#include "game/bowhold/cameras/GameCamerasController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/bowhold/cameras/SceneCameras.h"
#include "game/cameras/CamerasFixture.h"

namespace {

using game::bowhold::CameraShakeType;
using game::bowhold::CameraType;
using game::bowhold::VirtualCamera;

class GameCamerasControllerTest : public camerastest::CamerasTest {
protected:
    std::vector<bool> Active(const std::vector<VirtualCamera*>& views) {
        std::vector<bool> active;
        for (VirtualCamera* view : views)
            active.push_back(view->IsActive());
        return active;
    }

    /// A second controller, woken with `shakes`.
    game::bowhold::GameCamerasController& ShakingController(std::vector<std::string> shakes) {
        engine::GameObject* object = world.CreateObject("Shaking");
        // Kept inactive until shakes is filled, because waking reads that list; on an active
        // object the component would wake too early.
        object->SetActive(false);
        auto* shaking = object->AddComponent<game::bowhold::GameCamerasController>();
        // The position in the list chooses the shake: Light takes the first entry and Heavy the
        // second.
        shaking->shakes = std::move(shakes);
        object->SetActive(true);
        return *shaking;
    }
};

TEST_F(GameCamerasControllerTest, SwitchingShowsEveryViewOfTheTypeAndTheLastOfThemIsCurrent) {
    VirtualCamera& home = View(CameraType::Home, "Home");
    VirtualCamera& game1 = View(CameraType::Game, "Game1");
    VirtualCamera& game2 = View(CameraType::Game, "Game2");
    VirtualCamera& end = View(CameraType::End, "End");

    controller->SwitchCameraTo(CameraType::Game);
    EXPECT_EQ(Active({&home, &game1, &game2, &end}), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(controller->CurrentCamera(), &game2);
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::Game);

    controller->SwitchCameraTo(CameraType::Home);
    EXPECT_EQ(Active({&home, &game1, &game2, &end}),
              (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(controller->CurrentCamera(), &home);

    // The switch goes ahead without a view of the type: the old view is hidden and the new type
    // recorded, leaving the current camera null.
    controller->SwitchCameraTo(CameraType::Preview);
    EXPECT_EQ(Active({&home, &game1, &game2, &end}),
              (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(controller->CurrentCamera(), nullptr) << "no view of that type";
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::Preview);
}

TEST_F(GameCamerasControllerTest, SwitchingToTheLiveViewAgainNeitherReactivatesItNorBlends) {
    View(CameraType::Home, "Home", {0, 0, -10});
    VirtualCamera& game = View(CameraType::Game, "Game", {10, 0, -10});
    controller->SwitchCameraTo(CameraType::Home);
    Frame();
    controller->SwitchCameraTo(CameraType::Game);
    FramesUntilBlendEnds();
    const uint64_t order = game.Camera()->ActivationOrder();

    controller->SwitchCameraTo(CameraType::Game);
    Frame();
    EXPECT_EQ(game.Camera()->ActivationOrder(), order) << "the rig camera was not enabled again";
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), game.Camera());
}

TEST_F(GameCamerasControllerTest, AddingAListedViewMovesItToTheEndOnce) {
    VirtualCamera& first = View(CameraType::Game, "First");
    VirtualCamera& second = View(CameraType::Game, "Second");
    // This turns the order first, second into second, first instead of adding a third entry.
    controller->AddCamera(first);
    ASSERT_EQ(controller->cameras.size(), 2u);
    EXPECT_EQ(controller->cameras[0].Get(), &second);
    EXPECT_EQ(controller->cameras[1].Get(), &first);

    // GetCamera and CurrentCamera can differ when a type has several views: one finds the first in
    // the list, the other is the last one shown.
    controller->SwitchCameraTo(CameraType::Game);
    EXPECT_EQ(controller->CurrentCamera(), &first) << "the last listed of the type is current";
    EXPECT_EQ(&controller->GetCamera(CameraType::Game), &second) << "the first listed is found";

    EXPECT_TRUE(controller->TryRemoveCamera(first));
    EXPECT_FALSE(controller->TryRemoveCamera(first));
    EXPECT_EQ(controller->cameras.size(), 1u);
}

TEST_F(GameCamerasControllerTest, AskingForAMissingTypeIsAPlainError) {
    View(CameraType::Game, "Game");
    try {
        controller->GetCamera(CameraType::ArrowsCloud);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "No camera of type ArrowsCloud among the game's cameras");
    }
}

TEST_F(GameCamerasControllerTest, AfterBlendActionRunsOnceTheBlendToTheNewViewHasEnded) {
    View(CameraType::Home, "Home", {0, 0, -10});
    View(CameraType::Game, "Game", {20, 0, -10});
    controller->SwitchCameraTo(CameraType::Home);
    // Home has to be live for a frame first, otherwise there is nothing to blend from and the game
    // view would be cut to as well.
    Frame();
    ASSERT_FALSE(brain->IsBlending()) << "the first view is cut to";

    controller->SwitchCameraTo(CameraType::Game);
    int runs = 0;
    // Starts as true, so the check below can only pass if the action ran and saw the blend over.
    bool blendingWhenRun = true;
    controller->ExecuteAfterBlend([&] {
        ++runs;
        blendingWhenRun = brain->IsBlending();
    });
    // A blend of 1 s at 0.02 s a frame takes 50 frames. The action must not have run after 49 and
    // must have run after 52, which leaves room for the wait to notice the end.
    const int blendFrames = static_cast<int>(kBlend / 0.02f);
    Frames(blendFrames - 1);
    EXPECT_EQ(runs, 0) << "still blending";
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(blendingWhenRun);
    Frames(10);
    EXPECT_EQ(runs, 1) << "the wait ends with its action";
}

TEST_F(GameCamerasControllerTest, AfterBlendWaitsTwoFramesEvenWithoutABlend) {
    int runs = 0;
    // No view has been switched to, so the brain has nothing to blend; the action is still held
    // back after one frame and has run by the third.
    controller->ExecuteAfterBlend([&] { ++runs; });
    Frame();
    EXPECT_EQ(runs, 0);
    Frame();
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(GameCamerasControllerTest, ShakeRisesOverHalfTheTransitionFallsOverTheOtherAndThenRests) {
    game::bowhold::GameCamerasController& shaking =
        ShakingController({"Settings/Cameras/Shake", "Settings/Cameras/Calm"});
    VirtualCamera& view = View(CameraType::Game, "Game");
    shaking.AddCamera(view);
    engine::VirtualCamera& rig = *view.Camera();
    rig.noise.enabled = true;
    rig.noise.amplitudeGain = 0.0f;
    rig.noise.frequencyGain = 0.0f;
    shaking.SwitchCameraTo(CameraType::Game);

    // Light raises the amplitude to 2 and the frequency gain to 3 within 10 frames, lowers them
    // over the next 10 and then rests. After 5 frames the amplitude is 2 × 0.1 / 0.2 = 1, after 15
    // it is near 1 again on the way down, and by 22 it is 0.
    shaking.ShakeCamera(CameraShakeType::Light);
    EXPECT_TRUE(view.IsShaking());
    EXPECT_EQ(rig.noise.profile.frequency, 5.0f) << "the shake's noise profile is put in place";
    Frames(5);
    EXPECT_NEAR(rig.noise.amplitudeGain, 1.0f, 1e-4f) << "rising linearly";
    Frames(5);  // 0.2 s: half the transition
    EXPECT_NEAR(rig.noise.amplitudeGain, 2.0f, 1e-4f);
    EXPECT_NEAR(rig.noise.frequencyGain, 3.0f, 1e-4f);
    Frames(5);
    EXPECT_GT(rig.noise.amplitudeGain, 0.5f);
    EXPECT_LT(rig.noise.amplitudeGain, 1.5f) << "falling";
    Frames(7);  // 0.44 s: the fall has ended
    EXPECT_EQ(rig.noise.amplitudeGain, 0.0f);
    EXPECT_EQ(rig.noise.frequencyGain, 0.0f);
    EXPECT_TRUE(view.IsShaking()) << "resting for the shake's duration";

    // Had this second shake been taken, three frames would have raised the amplitude to 2 × 0.06 /
    // 0.2 = 0.6.
    shaking.ShakeCamera(CameraShakeType::Light);
    Frames(3);
    EXPECT_EQ(rig.noise.amplitudeGain, 0.0f) << "a resting camera is not shaken again";
    Frames(8);  // 0.66 s
    EXPECT_FALSE(view.IsShaking());
    shaking.ShakeCamera(CameraShakeType::Light);
    Frames(5);
    EXPECT_NEAR(rig.noise.amplitudeGain, 1.0f, 1e-4f) << "rested, it shakes again";
}

TEST_F(GameCamerasControllerTest, ShakesThatCannotRunLeaveTheCameraCalm) {
    game::bowhold::GameCamerasController& shaking =
        ShakingController({"Settings/Cameras/Shake", "Settings/Cameras/Calm"});
    VirtualCamera& withNoise = View(CameraType::Game, "WithNoise");
    VirtualCamera& without = View(CameraType::Game, "WithoutNoise");
    shaking.AddCamera(withNoise);
    shaking.AddCamera(without);
    withNoise.Camera()->noise.enabled = true;
    withNoise.Camera()->noise.amplitudeGain = 0.7f;
    shaking.SwitchCameraTo(CameraType::Game);

    // Both game views are shown, and the one without noise is current because it is listed last.
    // The other shakes all the same, so a shake is not limited to the current camera.
    shaking.ShakeCamera(CameraShakeType::Light);
    EXPECT_TRUE(withNoise.IsShaking());
    EXPECT_FALSE(without.IsShaking()) << "no noise stage, no shake";
    Frames(5);
    shaking.SwitchCameraTo(CameraType::Home);
    EXPECT_FALSE(withNoise.IsShaking()) << "hiding a view ends its shake";
    // The gain goes to 0 and not back to the 0.7 it had before the shake.
    EXPECT_EQ(withNoise.Camera()->noise.amplitudeGain, 0.0f);
    Frames(20);
    EXPECT_EQ(withNoise.Camera()->noise.amplitudeGain, 0.0f) << "the gain tweens died with it";

    shaking.SwitchCameraTo(CameraType::Game);
    withNoise.Camera()->noise.amplitudeGain = 0.7f;
    shaking.ShakeCamera(CameraShakeType::Heavy);
    EXPECT_FALSE(withNoise.IsShaking()) << "a shake without noise calms";
    EXPECT_EQ(withNoise.Camera()->noise.amplitudeGain, 0.0f);
}

TEST_F(GameCamerasControllerTest, AMissingShakeAssetIsNamedWhenTheControllerWakes) {
    engine::GameObject* object = world.CreateObject("Broken");
    object->SetActive(false);
    auto* broken = object->AddComponent<game::bowhold::GameCamerasController>();
    broken->shakes = {"Settings/Cameras/NoSuchShake"};
    // Waking loads the shakes, so a wrong path shows in the log here and not only when a shake is
    // asked for.
    object->SetActive(true);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "Settings/Cameras/NoSuchShake"));
}

}  // namespace

namespace {

class SceneCamerasTest : public camerastest::CamerasTest {
protected:
    /// An area whose views are handed over when it wakes.
    engine::GameObject& Area(std::shared_ptr<game::bowhold::GameCamerasControllerProvider> to) {
        engine::GameObject* area = world.CreateObject("Area");
        // Inactive while it is put together: the handover must find its provider and its views in
        // place when it wakes.
        area->SetActive(false);
        engine::GameObject* views = world.CreateObject("Cameras", &area->GetTransform());
        auto* handover = views->AddComponent<game::bowhold::SceneCameras>();
        handover->Inject(std::move(to));
        for (CameraType type : {CameraType::Home, CameraType::Game}) {
            engine::GameObject* object = world.CreateObject("View", &views->GetTransform());
            auto* view = object->AddComponent<VirtualCamera>();
            view->type = type;
            // Switched off on its own, so the view stays hidden when the area around it becomes
            // active.
            object->SetActive(false);
            handover->cameras.emplace_back(view);
        }
        area->SetActive(true);
        return *area;
    }
};

TEST_F(SceneCamerasTest, AnAreasViewsAreListedWhileItLives) {
    engine::GameObject& area = Area(provider);
    EXPECT_EQ(controller->cameras.size(), 2u) << "listed in the frame the area woke";
    controller->SwitchCameraTo(CameraType::Game);
    EXPECT_NE(controller->CurrentCamera(), nullptr);
    world.Destroy(&area);
    // Once the area is destroyed its views leave the list, so the controller does not go on
    // holding handles to them.
    Frame();
    EXPECT_TRUE(controller->cameras.empty());
}

TEST_F(SceneCamerasTest, WithoutAControllerTheAreaSaysSo) {
    // No controller has registered with this new provider, so the handover has nowhere to put its
    // views and logs an error.
    Area(std::make_shared<game::bowhold::GameCamerasControllerProvider>());
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "No cameras controller in the game scene to take the views"));
}

}  // namespace
