#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

/// Bodies and cone-twist joints straight on Bullet, with no components, transforms or notices:
/// the reference that benchmarks measure the physics layer against. Same gravity, solver and
/// step as `PhysicsWorld`.
class BareScene {
public:
    BareScene();
    ~BareScene();
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    /// A mass of 0 makes a static body. Returns the body's index.
    int AddBox(const Vec3& position, const Vec3& halfExtents, float mass);
    /// A capsule along y, `height` end to end.
    int AddCapsule(const Vec3& position, float radius, float height, float mass);
    /// Makes a static body (mass 0) kinematic: moved by `MoveTo`, pushing but never pushed.
    void MakeKinematic(int body);
    /// Puts a kinematic body at `position` (its rotation is kept).
    void MoveTo(int body, const Vec3& position);
    /// Links bodies `a` and `b` at the world point `anchor`, twist axis along world y.
    void AddConeTwist(int a, int b, const Vec3& anchor, float swingDegrees, float twistDegrees);
    void Step(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
