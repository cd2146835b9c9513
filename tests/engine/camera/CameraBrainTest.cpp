/*
 * Checks which virtual camera the brain picks and how its output moves from one to the next. SetUp
 * makes A live, then most tests raise or lower a priority or switch a camera off, step frames and
 * read the output pose. The frame that notices a change starts the blend at zero, so a 1 s blend
 * stepped by 0.25 s is done on the fifth frame, not the fourth.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CameraRigFixture.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Vec3;
using enginetest::CameraRigTest;

class CameraBrainTest : public CameraRigTest {
protected:
    void SetUp() override {
        a = AddVirtual("A", Vec3(0, 0, 0), 10);
        b = AddVirtual("B", Vec3(10, 0, 0), 5);
        a->lens.fieldOfView = 40.0f;
        b->lens.fieldOfView = 60.0f;
        // One frame lets the brain cut to A, so each test starts with A live and no blend running.
        Frame(0.25);
    }

    engine::VirtualCamera* a = nullptr;
    engine::VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, FirstCameraIsCutTo) {
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Output(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(CameraBrainTest, BlendEasesInOutOverTheDefaultTime) {
    // B now outranks A's 10. The curve is quadratic: 2t² up to the middle, so t = 0.25 gives 0.125
    // and x = 1.25, then 1 - 2(1 - t)², so t = 0.75 gives 0.875 and x = 8.75.
    b->priority = 20;
    // (frames after the change, x, field of view, still blending)
    const std::vector<std::tuple<int, float, float, bool>> table = {
        {0, 0.0f, 40.0f, true},  {1, 1.25f, 42.5f, true},  {2, 5.0f, 50.0f, true},
        {3, 8.75f, 57.5f, true}, {4, 10.0f, 60.0f, false}, {5, 10.0f, 60.0f, false},
    };
    for (const auto& [frames, x, fov, blending] : table) {
        Frame(0.25);
        EXPECT_NEAR(Output().x, x, 1e-4f) << frames;
        EXPECT_NEAR(camera->fieldOfView, fov, 1e-4f) << frames;
        EXPECT_EQ(brain->IsBlending(), blending) << frames;
        EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    }
}

TEST_F(CameraBrainTest, BlendEndsOnTheFrameItsTimeIsReached) {
    b->priority = 20;
    // This frame only starts the blend; the next 49 bring it to 0.98 s. Since 0.02 has no exact
    // binary form, the end test must tolerate rounding in the sum to finish on the 50th.
    Frame();
    Frames(49);
    EXPECT_TRUE(brain->IsBlending());
    Frame();
    EXPECT_FALSE(brain->IsBlending()) << "50 frames of 0.02 s reach 1 s";
}

TEST_F(CameraBrainTest, BlendProgressIsLinearInTime) {
    b->priority = 20;
    // One frame starts the blend and two add 0.25 s each: 0.5 of the 1 s blend.
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(brain->BlendProgress(), 0.5f);
}

TEST_F(CameraBrainTest, BlendTurnsTowardsTheNewRotation) {
    b->GetTransform().SetRotation(engine::EulerDeg(Vec3(0, 90, 0)));
    b->priority = 20;
    Frames(3, 0.25);
    // At the halfway point of the blend the turn from 0 to 90 degrees stands at 45.
    EXPECT_NEAR(engine::ToEulerDeg(brain->GetTransform().Rotation()).y, 45.0f, 1e-3f);
}

TEST_F(CameraBrainTest, CutsWhenAskedOrWhenTheStyleIsCut) {
    // CutNext is asked for before the switch, so B is reached in one frame despite the 1 s default
    // blend.
    brain->CutNext();
    b->priority = 20;
    Frame(0.25);
    EXPECT_EQ(Output(), Vec3(10, 0, 0));
    EXPECT_FALSE(brain->IsBlending());

    brain->defaultBlend.style = engine::BlendStyle::Cut;
    a->priority = 30;
    Frame(0.25);
    EXPECT_EQ(Output(), Vec3(0, 0, 0));
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheMostRecentlyEnabled) {
    b->priority = 10;
    // With priorities equal at 10, the order of enabling decides. Toggling the whole object and
    // toggling just the component must both count as enabling again.
    brain->CutNext();
    b->GetGameObject().SetActive(false);
    b->GetGameObject().SetActive(true);
    Frame(0.25);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    a->SetEnabled(false);
    a->SetEnabled(true);
    Frame(0.25);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    // The active camera changes as soon as a switch starts, so these checks need not wait for a
    // blend to end.
    a->GetGameObject().SetActive(false);
    Frame(0.25);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraBrainTest, ADestroyedCameraHandsOverToTheNext) {
    world.Destroy(&a->GetGameObject());
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // The blend has to run although the camera it leaves no longer exists.
    EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraBrainTest, SwitchingBackMidBlendStartsFromWhereTheCameraIs) {
    b->priority = 20;
    Frames(3, 0.25);
    ASSERT_NEAR(Output().x, 5.0f, 1e-4f);
    // A leads again with 10 against 0. The new blend starts from the current x of 5, not from B's
    // 10, so the picture does not jump, and takes a full second to reach 0.
    b->priority = 0;
    Frame(0.25);
    EXPECT_NEAR(Output().x, 5.0f, 1e-4f);
    Frames(4, 0.25);
    EXPECT_NEAR(Output().x, 0.0f, 1e-4f);
}

TEST_F(CameraBrainTest, BlendTimeFollowsGameOrRealTime) {
    // At time scale 0 the blend starts but stays at zero. Once the scale is ignored, two frames of
    // 0.25 s bring it to the middle, x = 5.
    engine.GetTime().timeScale = 0.0f;
    b->priority = 20;
    Frames(3, 0.25);
    EXPECT_NEAR(Output().x, 0.0f, 1e-4f);
    brain->ignoreTimeScale = true;
    Frames(2, 0.25);
    EXPECT_NEAR(Output().x, 5.0f, 1e-4f);
}

TEST_F(CameraBrainTest, ReportsEachSwitch) {
    std::vector<std::pair<engine::VirtualCamera*, engine::VirtualCamera*>> seen;
    // Subscribed after SetUp's first cut, so only the switch from A to B is seen. The second frame
    // shows that a running blend does not report it again.
    auto subscription = brain->cameraActivated.Subscribe(
        [&](engine::VirtualCamera* to, engine::VirtualCamera* from) {
            seen.emplace_back(to, from);
        });
    b->priority = 20;
    Frames(2, 0.25);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, b);
    EXPECT_EQ(seen[0].second, a);
}

}  // namespace
