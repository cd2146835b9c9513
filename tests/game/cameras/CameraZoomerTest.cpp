/*
 * Checks that the zoomer moves a rig's lens and follow offset towards a target set by the strength
 * of a drag. The drag event changes the target at once, while the frames after it do the moving,
 * each limited by the zoom and offset speeds.
 */
#include "game/bowhold/cameras/CameraZoomer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/VirtualCamera.h"
#include "game/cameras/CamerasFixture.h"

namespace {

/// A zoomer from 40° (offset (4, 8, -20)) to 60° (offset (6, 8, -30)) at 10°/s and 2 m/s; the
/// lens starts at 50° and the offset at the near end.
class CameraZoomerTest : public enginetest::ManualEngineTest {
protected:
    CameraZoomerTest() {
        engine::GameObject* object = world.CreateObject("Game");
        rig = object->AddComponent<engine::VirtualCamera>();
        // This lies away from minZoom, so the very first frame has a step to show: 50 - 10 × 0.02
        // = 49.8.
        rig->lens.fieldOfView = 50.0f;
        rig->followOffset = {4, 8, -20};
        zoomer = object->AddComponent<game::bowhold::CameraZoomer>();
        zoomer->rigCamera = engine::Handle<engine::VirtualCamera>(rig);
        zoomer->minZoom = 40.0f;
        zoomer->maxZoom = 60.0f;
        zoomer->zoomSpeed = 10.0f;
        zoomer->offsetSpeed = 2.0f;
        zoomer->minOffset = {4, 8, -20};
        zoomer->offsetMaxChange = {2, 0, -10};
        zoomer->Inject(aim);
    }
    // The strength goes in first because the zoomer takes it from the aim while handling the
    // event.
    void Drag(float strength) {
        aim->strength = strength;
        aim->OnDrag.Invoke(engine::Vec2(-1.0f, 0.0f));
    }

    std::shared_ptr<camerastest::FakeAim> aim = std::make_shared<camerastest::FakeAim>();
    engine::VirtualCamera* rig = nullptr;
    game::bowhold::CameraZoomer* zoomer = nullptr;
};

TEST_F(CameraZoomerTest, TheLensAndOffsetStepTowardsTheDragsStrengthAndLandOnIt) {
    Frame();
    EXPECT_EQ(zoomer->TargetZoom(), 40.0f) << "starts at the near end";
    EXPECT_NEAR(rig->lens.fieldOfView, 49.8f, 1e-4f) << "at most zoomSpeed × dt a frame";

    Drag(0.5f);
    // Halfway is 40 + 0.5 × 20 = 50 for the lens and (4, 8, -20) + 0.5 × (2, 0, -10) for the
    // offset.
    EXPECT_EQ(zoomer->TargetZoom(), 50.0f);
    EXPECT_EQ(zoomer->TargetOffset(), engine::Vec3(5, 8, -25));
    Drag(1.0f);
    // The frame counts add up. A frame moves the lens by 0.2° and each offset axis by 0.04 m, so 5
    // frames give 49.8 + 1 = 50.8. After 50, x has reached 6 while z is only at -22; z needs 250
    // frames for its 10 m and then stops at -30.
    const struct {
        int frames;
        float fov;
        engine::Vec3 offset;
    } steps[] = {
        {5, 50.8f, {4.2f, 8, -20.2f}},
        {45, 59.8f, {6, 8, -22.0f}},
        {1, 60.0f, {6, 8, -22.04f}},
        {200, 60.0f, {6, 8, -30}},
    };
    for (const auto& step : steps) {
        Frames(step.frames);
        EXPECT_NEAR(rig->lens.fieldOfView, step.fov, 1e-3f);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(rig->followOffset[axis], step.offset[axis], 1e-3f) << "axis " << axis;
    }
    EXPECT_EQ(rig->lens.fieldOfView, 60.0f) << "lands exactly";
    EXPECT_EQ(rig->followOffset, engine::Vec3(6, 8, -30));

    aim->strength = 0.0f;  // released: no drag event, the view stays
    Frames(20);
    EXPECT_EQ(rig->lens.fieldOfView, 60.0f);
}

TEST_F(CameraZoomerTest, DestroyedItLeavesTheNearLensAndNoLongerListens) {
    Frame();
    Drag(1.0f);
    Frames(10);
    world.Destroy(zoomer);
    Frame();
    // The lens had only reached about 51.8° on its way to 60° when the zoomer was destroyed.
    EXPECT_EQ(rig->lens.fieldOfView, 40.0f);
    EXPECT_EQ(aim->OnDrag.ListenerCount(), 0u);
}

}  // namespace
