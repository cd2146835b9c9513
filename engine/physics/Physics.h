#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"

namespace engine {

class Engine;
class Collider;
class Rigidbody;

/// How `Rigidbody::AddForce` reads its vector: a force (N) or an acceleration (m/s²) acting over
/// the coming step, or an impulse (N·s) or a velocity change (m/s) applied at once.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

/// All layers (0-31) in a query's layer mask.
inline constexpr uint32_t kAllLayers = 0xffffffffu;

/// One engine's rigid-body simulation: steps on the engine's fixed step, moves the transforms of
/// the bodies it simulates, answers ray and overlap queries and raises trigger notices. Colliders
/// and bodies enabled while it exists join it; without one they do nothing.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current engine's world, or null.
    static PhysicsWorld* Current();

    /// Default (0, -9.81, 0).
    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);

    /// Whether objects on layers `a` and `b` (0-31) collide, raise trigger notices and find each
    /// other; all pairs do by default. Throws `std::out_of_range` for a layer outside 0-31.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    /// One step of `dt` seconds; the engine's fixed step calls it.
    void Step(float dt);

    /// The nearest solid (non-trigger) collider on the layers of `layerMask` hit by the ray from
    /// `origin` along `direction` within `maxDistance`; `direction` need not be normalised.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      uint32_t layerMask = kAllLayers) const;
    /// Colliders (triggers too) on the layers of `layerMask` touching the sphere, in the order
    /// they joined the world.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         uint32_t layerMask = kAllLayers) const;

    /// Rebuilds the simulation's view of `object` (bodies and colliders joining or leaving);
    /// `leaving` is treated as gone already. Components call it.
    void Refresh(GameObject& object, const Component* leaving = nullptr);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    Subscription fixedStep_;
    Engine* engine_;
};

/// A shape of its object for collisions, triggers and queries. With a `Rigidbody` on the same
/// object the first enabled solid collider is that body's shape; any other collider stays where
/// its transform puts it.
class Collider : public Component {
public:
    /// A trigger reports overlaps instead of colliding. Default false.
    bool isTrigger = false;
    /// Offset of the shape from its object's origin, in the object's frame. Default zero.
    Vec3 center{0.0f};

    /// On a trigger, once per physics step: another collider started, went on or stopped
    /// touching it. A collider that is disabled or destroyed leaves without a notice.
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerStay;
    Event<Collider&> onTriggerExit;

    void OnEnable() override;
    void OnDisable() override;

    template <typename F>
    static void DescribeCollider(F& f) {
        f.Field("isTrigger", &Collider::isTrigger);
        f.Field("center", &Collider::center);
    }
};

/// An axis-aligned box in its object's frame.
class BoxCollider : public Collider {
public:
    /// Full edge lengths. Default 1 m each.
    Vec3 size{1.0f};

    template <typename F>
    static void Describe(F& f) {
        DescribeCollider(f);
        f.Field("size", &BoxCollider::size);
    }
};

class SphereCollider : public Collider {
public:
    /// Default 0.5 m.
    float radius = 0.5f;

    template <typename F>
    static void Describe(F& f) {
        DescribeCollider(f);
        f.Field("radius", &SphereCollider::radius, AtLeast{0.0f});
    }
};

/// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
public:
    /// Default 0.5 m.
    float radius = 0.5f;
    /// End to end, caps included; never less than the diameter. Default 2 m.
    float height = 2.0f;

    template <typename F>
    static void Describe(F& f) {
        DescribeCollider(f);
        f.Field("radius", &CapsuleCollider::radius, AtLeast{0.0f});
        f.Field("height", &CapsuleCollider::height, AtLeast{0.0f});
    }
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
    }

private:
    /// Velocities set while outside a world, applied when joining one.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    friend struct PhysicsWorld::Impl;
};

void RegisterPhysicsComponents();

}  // namespace engine
