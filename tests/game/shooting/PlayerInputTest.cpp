/*
 * Feeds drag events through a real joystick into the player's input and checks the strength, the
 * aiming direction and the events that come out. The path runs from the pointer's events to the
 * joystick and on to `PlayerInput`, whose own events the fixture records. The joystick is
 * initialized before the input that listens to it. Start, end, enabled and disabled go into one
 * list, so their order can be compared, and the last aim is kept apart.
 */
#include "game/bowhold/shooting/PlayerInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "framework/vexmoor/input/Joystick.h"
#include "game/bowhold/targets/ShootSettings.h"

namespace {

using game::bowhold::PlayerInput;
using vexmoor::input::Drag;

// The position never changes; the drags come from the fixture, which invokes the inherited events
// itself.
class StillPointer : public vexmoor::input::IInputProvider {
public:
    engine::Vec2 PointerPosition() const override { return {0, 0}; }
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    bool IsEnabled() const override { return enabled; }
    bool enabled = true;
};

/// The player's input over a real joystick (size 100, threshold 10) fed by drag events that
/// start at the origin; aim between 5° and 80°.
class PlayerInputTest : public ::testing::Test {
protected:
    PlayerInputTest() {
        settings->minAngle = 5.0f;
        settings->maxAngle = 80.0f;
        joystick->Inject(pointer);
        joystick->Initialize();
        input.Initialize();
        starts = input.OnStart.Subscribe([this] { events.push_back("start"); });
        ends = input.OnEnd.Subscribe([this] { events.push_back("end"); });
        drags = input.OnDrag.Subscribe([this](engine::Vec2 d) { lastDrag = d; });
        enabled = input.OnEnabled.Subscribe([this] { events.push_back("enabled"); });
        disabled = input.OnDisabled.Subscribe([this] { events.push_back("disabled"); });
    }

    void StartDrag() { pointer->OnDragStart.Invoke(Drag({0, 0}, {0, 0}, {0, 0})); }
    // The drag starts at the origin, so `p` is also the offset of the finger from its start.
    void DragTo(engine::Vec2 p) { pointer->OnDrag.Invoke(Drag(p, {0, 0}, {0, 0})); }
    void EndDrag() { pointer->OnDragEnd.Invoke(Drag({0, 0}, {0, 0}, {0, 0})); }

    std::shared_ptr<StillPointer> pointer = std::make_shared<StillPointer>();
    std::shared_ptr<vexmoor::input::Joystick> joystick =
        std::make_shared<vexmoor::input::Joystick>();
    std::shared_ptr<game::bowhold::ShootSettings> settings =
        std::make_shared<game::bowhold::ShootSettings>();
    // Declared after `joystick` and `settings`, because members are initialized in order and this
    // one takes both.
    PlayerInput input{joystick, settings};
    std::vector<std::string> events;
    // Aims are unit vectors, so 99 cannot come from a drag. A value still at 99 shows that no aim
    // arrived.
    engine::Vec2 lastDrag{99.0f};
    engine::Subscription starts, ends, drags, enabled, disabled;
};

/// Degrees of elevation of an aiming direction (-cos a, -sin a).
float ElevationOf(engine::Vec2 direction) {
    // Both signs are turned because the aim points against the elevation: (-0.71, -0.71) gives
    // 45°.
    return std::atan2(-direction.y, -direction.x) * engine::kRad2Deg;
}

TEST_F(PlayerInputTest, StrengthEasesFromTheDeadZoneToTheRim) {
    struct Case {
        float distance;
        float strength;
    };
    // The span runs from the threshold at 10 to the rim at 100. At 55 px the share is 45 / 90 =
    // 0.5, and the easing 1 - cos(0.5 · 90°) gives about 0.29. Below the span the strength is 0
    // and beyond it 1.
    const Case cases[] = {{0, 0},   {5, 0},   {10, 0},  {55, 1.0f - std::cos(3.1415927f / 4)},
                          {100, 1}, {140, 1}, {1000, 1}};
    StartDrag();
    for (const Case& c : cases) {
        DragTo({-c.distance, 0});
        EXPECT_NEAR(input.Strength(), c.strength, 1e-5f) << c.distance << " px";
    }
    EXPECT_NEAR(input.Strength(), 1.0f, 1e-6f) << "the knob stays on the rim";
}

TEST_F(PlayerInputTest, TheStrengthSettingScalesTheReach) {
    settings->strength = 2.0f;
    StartDrag();
    // The share is (32.5 - 10) / 90 = 0.25 before the setting doubles it to 0.5, so the result
    // equals that of 55 px at a setting of 1.
    DragTo({-32.5f, 0});  // a quarter of the span, doubled: halfway
    EXPECT_NEAR(input.Strength(), 1.0f - std::cos(3.1415927f / 4), 1e-5f);
}

TEST_F(PlayerInputTest, EveryDragDirectionIsClampedToTheAimingRange) {
    struct Case {
        const char* name;
        engine::Vec2 drag;
        float maxAngle;
        float elevation;
    };
    // The angle of the drag is clamped, not wrapped. Straight right is 180 and falls to the upper
    // bound, while a touch above it is close to -180 and falls to the lower one, so neighbouring
    // drags can give opposite ends of the range.
    const Case cases[] = {
        {"left", {-60, 0}, 80, 5},
        {"down and left", {-40, -40}, 80, 45},
        {"down", {0, -60}, 80, 80},
        {"down, no lower bound", {0, -60}, 120, 90},
        {"up and left", {-40, 40}, 80, 5},
        {"exactly right counts as 180", {60, 0}, 80, 80},
        {"slightly up and right counts as -180", {60, 0.5f}, 80, 5},
        {"inside the dead zone counts as 0", {-4, -4}, 80, 5},
    };
    StartDrag();
    for (const Case& c : cases) {
        // Changed after the input was initialized, so the bound has to be read at each drag.
        settings->maxAngle = c.maxAngle;
        DragTo(c.drag);
        EXPECT_NEAR(ElevationOf(lastDrag), c.elevation, 1e-3f) << c.name;
        EXPECT_NEAR(glm::length(lastDrag), 1.0f, 1e-6f) << c.name << ": a unit vector";
        // The direction that can be asked for must match the one last sent with the event.
        EXPECT_NEAR(glm::length(input.Direction() - lastDrag), 0.0f, 1e-6f) << c.name;
    }
}

TEST_F(PlayerInputTest, PassesTheJoysticksStartAndEnd) {
    StartDrag();
    DragTo({-50, -50});
    EndDrag();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(PlayerInputTest, DisablingMidDragEndsItAndEnablingFollowsDragsAgain) {
    StartDrag();
    // The open drag is closed first: listeners get the end before they hear of the disabling, so
    // none is left with a drag that never finishes.
    input.Disable();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "disabled"}));
    lastDrag = engine::Vec2(99.0f);
    DragTo({-50, -50});
    // The marker is still in place, although the joystick itself went on receiving the drag.
    EXPECT_EQ(lastDrag, engine::Vec2(99.0f)) << "no aim while disabled";

    input.Enable();
    EXPECT_EQ(events.back(), "enabled");
    // A new drag is begun after enabling, as the old one was already ended by `Disable`.
    StartDrag();
    DragTo({-50, -50});
    EXPECT_NEAR(ElevationOf(lastDrag), 45.0f, 1e-3f);
}

}  // namespace
