#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"

namespace engine {

/// Axes along which a body may not move or about which it may not turn, in world axes; flags
/// combine with `|`.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int32_t(a) | int32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (int32_t(set) & int32_t(flag)) == int32_t(flag);
}

/// Accepts combinations of the `RigidbodyConstraints` flags only.
struct ConstraintsCheck {
    std::optional<std::string> operator()(RigidbodyConstraints value) const;
};

/// Makes its object a simulated body: after each step the body's pose sets the transform. A
/// kinematic body is not simulated but follows its transform and pushes dynamic bodies. The
/// fields are read when the body joins the world (on enable); the methods act at once.
class Rigidbody : public Component {
public:
    /// kg. Default 1.
    float mass = 1.0f;
    /// Default false.
    bool isKinematic = false;
    /// Default true.
    bool useGravity = true;
    /// Linear and angular damping, fractions of the velocity lost per second. Default 0.
    float drag = 0.0f;
    float angularDrag = 0.0f;
    /// Default none.
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    /// These set the field and act at once (a body in the world is rebuilt or updated).
    void SetIsKinematic(bool kinematic);
    void SetUseGravity(bool use);
    void SetMass(float kg);
    void SetConstraints(RigidbodyConstraints value);

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// rad/s about the world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// At a world point: also turns the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& position,
                            ForceMode mode = ForceMode::Force);
    /// A body at rest for a while sleeps until touched, pushed or woken.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("mass", &Rigidbody::mass, AtLeast{0.0f});
        f.Field("isKinematic", &Rigidbody::isKinematic);
        f.Field("useGravity", &Rigidbody::useGravity);
        f.Field("drag", &Rigidbody::drag, AtLeast{0.0f});
        f.Field("angularDrag", &Rigidbody::angularDrag, AtLeast{0.0f});
        f.Field("constraints", &Rigidbody::constraints, ConstraintsCheck{});
    }

private:
    /// Velocities set while outside a world, applied when joining one.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    friend struct PhysicsWorld::Impl;
};

}  // namespace engine
