/*
 * Checks that the shipped camera content fits what the game's code expects. The tests build real
 * templates or load real settings and read the wiring authored in them, so a failure can come from
 * an asset as well as from code. Areas bring the home, preview, game and end views, while the
 * castle brings the volley view along with its own aimers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/CameraShake.h"
#include "game/bowhold/cameras/CameraZoomer.h"
#include "game/bowhold/cameras/CamerasSettings.h"
#include "game/bowhold/cameras/InGameCameraSwitcher.h"
#include "game/bowhold/cameras/SceneCameras.h"
#include "game/bowhold/cameras/VirtualCamera.h"
#include "game/content/ShippedTemplates.h"

namespace {

using game::bowhold::CameraType;

class CameraContentTest : public contenttest::ShippedTemplatesTest {};

TEST_F(CameraContentTest, EveryAreaHandsOverOneCalmViewOfEachLevelKind) {
    for (const char* area : {"Meadow", "Forest", "Mountains"}) {
        SCOPED_TRACE(area);
        engine::GameObject& root = Build(std::string("Areas/") + area);
        auto* handover = root.GetComponentInChildren<game::bowhold::SceneCameras>(true);
        ASSERT_NE(handover, nullptr);
        // A multiset keeps duplicates, so the comparison below fails on a second game view as well
        // as on a missing one.
        std::multiset<CameraType> kinds;
        for (const auto& view : handover->cameras) {
            ASSERT_TRUE(view);
            kinds.insert(view->type);
            EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "hidden until switched to";
            engine::VirtualCamera* rig = view->Camera();
            ASSERT_NE(rig, nullptr);
            // Hiding a view switches off its object, so the rig has to sit on that same object to
            // be switched off with it.
            EXPECT_EQ(&rig->GetGameObject(), &view->GetGameObject());
            ASSERT_NE(rig->Noise(), nullptr) << "a shake needs a noise stage";
            EXPECT_EQ(rig->noise.amplitudeGain, 0.0f);
            auto* zoomer = view->GetGameObject().GetComponent<game::bowhold::CameraZoomer>();
            // A zoomer belongs on the game view alone: the check fails if it is missing there or
            // present elsewhere.
            EXPECT_EQ(zoomer != nullptr, view->type == CameraType::Game);
            if (zoomer != nullptr) {
                EXPECT_EQ(zoomer->rigCamera.Get(), rig);
                EXPECT_EQ(rig->followOffset, zoomer->minOffset) << "authored where it starts";
                EXPECT_EQ(rig->lens.fieldOfView, zoomer->minZoom);
            }
        }
        EXPECT_EQ(kinds, (std::multiset<CameraType>{CameraType::Home, CameraType::Preview,
                                                    CameraType::Game, CameraType::End}));
    }
}

TEST_F(CameraContentTest, TheCastleCarriesItsHomeFramingAndAVolleyViewOfItsOwn) {
    engine::GameObject& castle = Build("Castle/Castle");
    auto* home = castle.GetComponent<game::bowhold::CameraAimer>();
    ASSERT_NE(home, nullptr);
    EXPECT_NO_THROW(home->Group());
    auto* switcher = castle.GetComponentInChildren<game::bowhold::InGameCameraSwitcher>(true);
    ASSERT_NE(switcher, nullptr);
    ASSERT_TRUE(switcher->arrowsCloudCamera);
    EXPECT_EQ(switcher->arrowsCloudCamera->type, CameraType::ArrowsCloud);
    ASSERT_TRUE(switcher->cameraAimer);
    // One shared aimer would make the home view and the volley view frame the same group.
    EXPECT_NE(switcher->cameraAimer.Get(), home);
    engine::VirtualCamera* rig = switcher->arrowsCloudCamera->Camera();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->lookAt.Get(), &switcher->cameraAimer->Group().GetTransform())
        << "the cloud view frames the volley's group";
}

TEST_F(CameraContentTest, ShippedShakesAndSettingsLoadWithinTheirLimits) {
    for (const char* path : {"Settings/Cameras/LightShake", "Settings/Cameras/HeavyShake"}) {
        SCOPED_TRACE(path);
        auto shake = engine::Resources::LoadSettings<game::bowhold::CameraShake>(path);
        // A shake without noise calms the camera instead of shaking it, so the shipped shakes must
        // name one. The name is the path of a second asset, which has to load as well.
        ASSERT_FALSE(shake->noise.empty());
        EXPECT_NO_THROW(engine::Resources::LoadSettings<game::bowhold::CameraNoise>(shake->noise));
    }
    auto settings =
        engine::Resources::LoadSettings<game::bowhold::CamerasSettings>("Settings/CamerasSettings");
    EXPECT_EQ(settings->afterStuckDelay, 0.5f);
}

}  // namespace
