/*
 * Translates the raw joystick into an aim. Its start, end and drag events are passed on once
 * Initialize has subscribed, the drag vectors clamped on the way, while Strength and Direction are
 * computed from the stick whenever asked.
 */
#include "game/bowhold/shooting/PlayerInput.h"

#include <algorithm>
#include <cmath>

#include "framework/vexmoor/input/Joystick.h"
#include "game/bowhold/shooting/AimAngles.h"
#include "game/bowhold/targets/ShootSettings.h"

namespace game::bowhold {

namespace {

/// 1 − cos(x·π/2): slow near the dead zone, steep towards the rim.
float EaseInSine(float x) {
    // An x of 0.5 gives about 0.29, and 1 gives 1.
    return 1.0f - std::cos(x * 3.1415927f / 2.0f);
}

}  // namespace

PlayerInput::PlayerInput(std::shared_ptr<vexmoor::input::Joystick> joystick,
                         std::shared_ptr<ShootSettings> shootSettings)
    : joystick_(std::move(joystick)), shootSettings_(std::move(shootSettings)) {}

void PlayerInput::Initialize() {
    onStart_ = joystick_->OnStart.Subscribe([this] { OnStart.Invoke(); });
    onEnd_ = joystick_->OnEnd.Subscribe([this] { OnEnd.Invoke(); });
    onDrag_ = joystick_->OnDrag.Subscribe([this](engine::Vec2 v) { OnDrag.Invoke(Clamp(v)); });
}

float PlayerInput::Strength() const {
    const float span = joystick_->Size - joystick_->Threshold;
    // A stick no larger than its dead zone is at the rim as soon as it leaves it.
    const float reach = joystick_->Distance() - joystick_->Threshold;
    // With Size 100, Threshold 20, Distance 60 and a strength setting of 1, a reach of 40 over a
    // span of 80 gives 0.5. A higher setting reaches full strength before the rim.
    const float x =
        span > 0.0f ? reach * shootSettings_->strength / span : (reach > 0.0f ? 1.0f : 0.0f);
    // Inside the dead zone the reach is negative, which the clamp turns into 0.
    return EaseInSine(std::clamp(x, 0.0f, 1.0f));
}

engine::Vec2 PlayerInput::Direction() const {
    return Clamp(joystick_->Direction());
}

engine::Vec2 PlayerInput::Clamp(engine::Vec2 value) const {
    // Measured from -x because the stick is pulled opposite to the shot: a pull to (-1, -1) reads
    // as +45 degrees.
    float a = aim::SignedAngleDeg(engine::Vec3(-1.0f, 0.0f, 0.0f),
                                  engine::Vec3(value.x, value.y, 0.0f), engine::Vec3(0, 0, 1));
    // With limits of 0 and 80, a pull to (-1, 1) reads as -45 and becomes 0, so the result is (-1,
    // 0).
    a = a < shootSettings_->minAngle ? shootSettings_->minAngle
                                     : std::min(a, shootSettings_->maxAngle);
    const float radians = a * engine::kDeg2Rad;
    return {-std::cos(radians), -std::sin(radians)};
}

void PlayerInput::Enable() {
    joystick_->Enable();
    OnEnabled.Invoke();
}

void PlayerInput::Disable() {
    // The joystick is switched off before the event, so its listeners run with the new state in
    // force.
    joystick_->Disable();
    OnDisabled.Invoke();
}

}  // namespace game::bowhold
