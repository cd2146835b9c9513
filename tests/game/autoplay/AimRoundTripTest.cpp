#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/InputProvider.h"
#include "framework/vexmoor/input/Joystick.h"
#include "game/bowhold/autoplay/AimSolver.h"
#include "game/bowhold/shooting/PlayerInput.h"
#include "game/bowhold/shooting/ShootingControl.h"
#include "game/bowhold/targets/ShootSettings.h"

namespace {

using game::bowhold::autoplay::AimPlan;
using game::bowhold::autoplay::AimRig;
using game::bowhold::autoplay::AimSolver;

struct Stick {
    float size, threshold, strength;
};

/// The real aiming chain on an engine: the pointer's actions, the drag provider, the joystick,
/// the player input and a castle's shooting control. The bot's drag goes in at the pointer; the
/// strength, the aimed elevation and the box come out at the other end.
class AimRoundTripTest : public enginetest::ManualEngineTest {
protected:
    void Build(const Stick& stick) {
        inputSettings_->dragThreshold = 12.0f;
        provider_->Inject(inputSettings_);
        provider_->Initialize();
        joystick_->Inject(provider_);
        joystick_->Initialize();
        joystick_->Size = stick.size;
        joystick_->Threshold = stick.threshold;
        settings_->strength = stick.strength;
        settings_->minAngle = 5.0f;
        settings_->maxAngle = 80.0f;
        aim_ = std::make_shared<game::bowhold::PlayerInput>(joystick_, settings_);
        aim_->Initialize();

        engine::GameObject* castle = world.CreateObject("Castle");
        auto* closest = world.CreateObject("Closest");
        closest->GetTransform().SetPosition({2, 0, 1});
        auto* farthest = world.CreateObject("Farthest");
        farthest->GetTransform().SetPosition({42, 0, 1});
        control_ = castle->AddComponent<game::bowhold::ShootingControl>();
        control_->shootingAnchor =
            &world.CreateObject("Anchor", &castle->GetTransform())->GetTransform();
        control_->shootingBox.extents = {3, 2, 4};
        control_->SetShootingBounds(&closest->GetTransform(), &farthest->GetTransform());
        control_->Inject({aim_}, {}, settings_);
        Frame();
    }

    AimRig Rig() const {
        AimRig rig;
        rig.joystickSize = joystick_->Size;
        rig.joystickThreshold = joystick_->Threshold;
        rig.strength = settings_->strength;
        rig.minAngle = settings_->minAngle;
        rig.maxAngle = settings_->maxAngle;
        rig.strengthCorrectionAngle = control_->strengthCorrectionAngle;
        rig.unitsMinShootAngle = control_->unitsMinShootAngle;
        rig.unitsMaxShootAngle = control_->unitsMaxShootAngle;
        rig.closestPoint = control_->ClosestShootingPoint()->Position();
        rig.farthestPoint = control_->FarthestShootingPoint()->Position();
        rig.boxHalfWidth = control_->shootingBox.extents.x;
        return rig;
    }

    /// Press, cross the drag threshold along the aim (that point is the joystick's origin),
    /// then move by the plan's offset; the finger stays down.
    void Drag(const AimPlan& plan) {
        const engine::Vec2 press{900, 450};
        const engine::Vec2 origin =
            press + AimSolver::DragOffset(plan.elevation, inputSettings_->dragThreshold + 2.0f);
        input_.InjectPointerDown(press);
        Frame();
        input_.InjectPointerMove(origin);
        Frame();
        input_.InjectPointerMove(origin + plan.dragOffset);
        Frame();
    }

    engine::InputSystem input_{&engine};
    std::shared_ptr<vexmoor::input::CustomInputSettings> inputSettings_ =
        std::make_shared<vexmoor::input::CustomInputSettings>();
    std::shared_ptr<vexmoor::input::InputProvider> provider_ =
        std::make_shared<vexmoor::input::InputProvider>();
    std::shared_ptr<vexmoor::input::Joystick> joystick_ =
        std::make_shared<vexmoor::input::Joystick>();
    std::shared_ptr<game::bowhold::ShootSettings> settings_ =
        std::make_shared<game::bowhold::ShootSettings>();
    std::shared_ptr<game::bowhold::PlayerInput> aim_;
    game::bowhold::ShootingControl* control_ = nullptr;
};

struct Shot {
    Stick stick;
    float targetX;
};

class AimRoundTripCases : public AimRoundTripTest, public ::testing::WithParamInterface<Shot> {};

// The stick held at the planned distance reads as the planned strength.
TEST_P(AimRoundTripCases, TheDragLengthReadsAsThePlannedStrength) {
    const Shot& shot = GetParam();
    Build(shot.stick);
    const AimSolver solver(Rig());
    const AimPlan plan = solver.Plan({shot.targetX, 0.0f, -3.0f});
    joystick_->StartPosition = {400, 300};
    joystick_->Position = joystick_->StartPosition + plan.dragOffset;
    EXPECT_NEAR(aim_->Strength(), plan.strength, 1e-4f);
}

// The platform reports whole pixels, so through the pointer the drag is within a pixel of the
// plan: the box lands within a fraction of its half width (3 m) of the target.
TEST_P(AimRoundTripCases, TheDragPutsTheBoxOverTheTarget) {
    const Shot& shot = GetParam();
    Build(shot.stick);
    const AimSolver solver(Rig());
    const engine::Vec3 target{shot.targetX, 0.0f, -3.0f};
    const AimPlan plan = solver.Plan(target);
    Drag(plan);

    ASSERT_TRUE(joystick_->IsDragging());
    EXPECT_NEAR(aim_->Strength(), plan.strength, 0.02f);
    const engine::Vec2 direction = aim_->Direction();
    EXPECT_NEAR(std::atan2(-direction.y, -direction.x) * engine::kRad2Deg, plan.elevation, 1.0f);
    EXPECT_NEAR(control_->TargetAnchorAngle(), plan.elevation, 1.0f);
    EXPECT_NEAR(control_->ShootingBoxBounds().center.x,
                solver.BoxCentre(solver.BoxFraction(target)).x, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, AimRoundTripCases,
    ::testing::Values(Shot{{100, 10, 1.0f}, 20.0f},    // mid-line
                      Shot{{100, 10, 1.2f}, 36.0f},    // near the far end, strength factor > 1
                      Shot{{160, 25, 1.2f}, 5.5f},     // barely past the near end
                      Shot{{160, 25, 3.0f}, 30.0f},    // full strength early on the stick
                      Shot{{100, 10, 1.0f}, 39.0f}));  // the far end: full strength

TEST_F(AimRoundTripTest, ATargetAtTheWallStillAimsAtTheElevation) {
    Build({100, 10, 1.0f});
    const AimSolver solver(Rig());
    const AimPlan plan = solver.Plan({1.0f, 0.0f, 0.0f});
    Drag(plan);
    // No strength to speak of, but the finger is out of the dead zone: the aim is the plan's,
    // not the clamp's minimum.
    EXPECT_LT(aim_->Strength(), 0.01f);
    EXPECT_NEAR(control_->TargetAnchorAngle(), plan.elevation, 3.0f);
    EXPECT_NEAR(control_->ShootingBoxBounds().center.x, 5.0f, 0.1f);
}

}  // namespace
