#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/units/Chaser.h"
#include "game/bowhold/units/IMovement.h"

namespace game::bowhold {

/// A chaser that turns its body towards the look-at point and translates it in a straight
/// line to the target: no navigation, physics or avoidance. Arriving clears the target.
class ForwardMovement : public Chaser, public IMovement {
public:
    /// The transform moved; its own transform when empty.
    engine::Handle<engine::Transform> movementBody;
    /// Metres per second. Default 1.
    float movesSpeed = 1.0f;
    /// Degrees per second. Default 500.
    float rotationVelocity = 500.0f;
    /// Factor on `movesSpeed` set by slowing effects. Default 1.
    float slowDownCoef = 1.0f;

    /// `movesSpeed` × `slowDownCoef`.
    float MoveSpeed() const { return movesSpeed * slowDownCoef; }
    void SlowDown(float degree) { slowDownCoef = degree; }
    void ResetSpeed() { slowDownCoef = 1.0f; }

    engine::Vec3 CurrentTargetPoint() const override;
    void SetTargetPoint(const engine::Vec3& chasePoint, const engine::Vec3& target) override;
    void SetTargetTransform(engine::Transform* chaseTransform, float successDistance) override;
    engine::Event<>& OnTargetReached() override { return onTargetReached_; }

    engine::Vec3 Position() const override;
    engine::Vec3 ForwardDirection() const override;
    float CurrentMovementSpeed() const override { return currentMovementSpeed_; }

    /// Moves the body one step of `stepDuration` seconds; returns the distance moved, metres.
    float PerformStep(float stepDuration);

    void Awake() override;
    void Start() override;
    void Update() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("IsEnabled", &ForwardMovement::isChaseEnabled);
        f.Field("movementBody", &ForwardMovement::movementBody);
        f.Field("movesSpeed", &ForwardMovement::movesSpeed, engine::AtLeast{0});
        f.Field("rotationVelocity", &ForwardMovement::rotationVelocity, engine::AtLeast{0});
        f.Field("slowDownCoef", &ForwardMovement::slowDownCoef, engine::AtLeast{0});
    }

private:
    engine::Transform& Body() const;
    void Rotate(float deltaTime);
    void Arrive();

    float rotationSpeedInRad_ = 0.0f;
    float currentMovementSpeed_ = 0.0f;
    engine::Vec3 chasePoint_{0.0f};
    engine::Vec3 targetPoint_{0.0f};
    engine::Handle<engine::Transform> targetTransform_;
    float targetDistance_ = 0.0f;
    engine::Event<> onTargetReached_;
};

}  // namespace game::bowhold
