#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Component;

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
    /// they joined the world; each collider of a body made of several is its own answer.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         uint32_t layerMask = kAllLayers) const;

    /// Rebuilds the simulation's view of `object`: the body it belongs to (the nearest
    /// `Rigidbody` above it), its own body or colliders, and its joints. `leaving` is treated as
    /// gone already. Components call it; call it after changing fields read at join time or
    /// moving colliders between bodies.
    void Refresh(GameObject& object, const Component* leaving = nullptr);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    Subscription fixedStep_;
    Engine* engine_;
};

}  // namespace engine
