/*
 * Moves a body in a straight line to a point or transform, turning it on the way. The setters
 * store the target and the distance at which it counts as reached; each Update then rotates, takes
 * one step and derives the current speed from the distance covered. Arrival clears the chase type,
 * so later updates report zero speed until a setter is called again.
 */
#include "game/bowhold/units/ForwardMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game::bowhold {

namespace {

/// `from` turned towards `to` (both length 1) by at most `maxRadians`.
engine::Vec3 RotateTowards(const engine::Vec3& from, const engine::Vec3& to, float maxRadians) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians)
        return to;
    engine::Vec3 axis = glm::cross(from, to);
    // Opposite directions share no plane: turn about up (or right, for a vertical body).
    if (glm::dot(axis, axis) < 1e-12f)
        axis = glm::cross(from, std::abs(from.y) < 0.99f ? engine::kUp : engine::kRight);
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from;
}

}  // namespace

void ForwardMovement::Awake() {
    if (!movementBody)
        movementBody = &GetTransform();
}

void ForwardMovement::Start() {
    // Converted once, so a rotationVelocity changed after Start has no effect on turning. The
    // default 500 degrees becomes about 8.73 radians per second.
    rotationSpeedInRad_ = rotationVelocity * 0.017453292f;
}

engine::Transform& ForwardMovement::Body() const {
    engine::Transform* body = movementBody.Get();
    return body != nullptr ? *body : GetTransform();
}

engine::Vec3 ForwardMovement::Position() const {
    return Body().Position();
}

engine::Vec3 ForwardMovement::ForwardDirection() const {
    return Body().Forward();
}

engine::Vec3 ForwardMovement::CurrentTargetPoint() const {
    switch (ChasingType()) {
        case ChaseType::Point:
            return chasePoint_;
        case ChaseType::Transform:
            if (engine::Transform* target = targetTransform_.Get())
                return target->Position();
            return engine::Vec3{0.0f};
        case ChaseType::None:
            break;
    }
    return engine::Vec3{0.0f};
}

void ForwardMovement::SetTargetPoint(const engine::Vec3& chasePoint, const engine::Vec3& target) {
    chasePoint_ = chasePoint;
    targetPoint_ = target;
    SetChasingType(ChaseType::Point);
    // Zero makes the chaser go all the way to the point, and clears any distance left by an
    // earlier transform chase.
    targetDistance_ = 0.0f;
}

void ForwardMovement::SetTargetTransform(engine::Transform* chaseTransform, float successDistance) {
    targetTransform_ = chaseTransform;
    SetChasingType(ChaseType::Transform);
    targetDistance_ = successDistance;
}

void ForwardMovement::Update() {
    const float dt = GetGameObject().GetWorld().GetTime().deltaTime;
    // The test on dt also protects the division by it below.
    if (!IsChaseEnabled() || ChasingType() == ChaseType::None || dt <= 0.0f) {
        currentMovementSpeed_ = 0.0f;
        return;
    }
    Rotate(dt);
    currentMovementSpeed_ = PerformStep(dt) / dt;
}

void ForwardMovement::Rotate(float deltaTime) {
    engine::Transform& body = Body();
    const engine::Vec3 wanted = engine::SafeNormalize(targetPoint_ - body.Position());
    if (wanted == engine::Vec3{0.0f})
        return;
    const engine::Vec3 forward =
        RotateTowards(body.Forward(), wanted, rotationSpeedInRad_ * deltaTime);
    body.SetRotation(engine::LookRotation(forward));
}

float ForwardMovement::PerformStep(float stepDuration) {
    engine::Transform& body = Body();
    const engine::Vec3 p = CurrentTargetPoint();
    const engine::Vec3 position = body.Position();
    const engine::Vec3 toTarget = position - p;
    if (glm::dot(toTarget, toTarget) < targetDistance_ * targetDistance_) {
        Arrive();
        return 0.0f;
    }
    engine::Vec3 goal = p;
    // Stops on the near side of the target: from (10, 0, 0) towards the origin with distance 2,
    // the goal is (2, 0, 0).
    if (targetDistance_ > 0.0f)
        goal += engine::SafeNormalize(toTarget) * targetDistance_;
    const engine::Vec3 delta = goal - position;
    const float step = MoveSpeed() * stepDuration;
    // When less than a full step is left, the body moves just the remainder, so it lands on the
    // goal instead of overshooting and swinging back.
    if (glm::dot(delta, delta) < step * step) {
        body.Translate(delta);
        Arrive();
        return glm::length(delta);
    }
    const engine::Vec3 move = engine::SafeNormalize(delta) * step;
    body.Translate(move);
    return glm::length(move);
}

void ForwardMovement::Arrive() {
    // Cleared before the event fires, so a listener that sends the chaser to a new target is not
    // overwritten here.
    SetChasingType(ChaseType::None);
    onTargetReached_.Invoke();
}

}  // namespace game::bowhold
