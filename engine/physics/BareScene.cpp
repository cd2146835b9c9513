/*
 * Wraps a Bullet dynamics world behind integer body handles. Boxes and capsules go through
 * Impl::Add, which creates the body, registers it and returns its index; the kinematic, joint and
 * move calls look bodies up by that index. Bullet holds plain pointers, so Impl owns the shapes,
 * bodies and joints and detaches joints and bodies before they are freed.
 */
#include "engine/physics/BareScene.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

struct BareScene::Impl {
    // The world takes pointers to the members above it, so it must be declared after them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    Impl() { world.setGravity({0, -9.81f, 0}); }
    // Members die in reverse order, bodies and joints before the world, so both are unregistered
    // here first; joints go before the bodies they refer to.
    ~Impl() {
        for (auto& joint : joints)
            world.removeConstraint(joint.get());
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }

    int Add(std::unique_ptr<btCollisionShape> shape, const Vec3& position, float mass) {
        btVector3 inertia(0, 0, 0);
        // Zero mass keeps zero inertia, which Bullet treats as a body that forces do not move.
        if (mass > 0)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin({position.x, position.y, position.z});
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        shapes.push_back(std::move(shape));
        // Bodies are not removed before the scene ends, so an index stays valid.
        return int(bodies.size()) - 1;
    }
};

BareScene::BareScene() : impl_(std::make_unique<Impl>()) {}
BareScene::~BareScene() = default;

int BareScene::AddBox(const Vec3& position, const Vec3& halfExtents, float mass) {
    return impl_->Add(
        std::make_unique<btBoxShape>(btVector3(halfExtents.x, halfExtents.y, halfExtents.z)),
        position, mass);
}

int BareScene::AddCapsule(const Vec3& position, float radius, float height, float mass) {
    // Bullet's height excludes the round caps: radius 0.5 and height 2 leave a cylinder of 1. A
    // height of at most twice the radius gives 0, in effect a sphere.
    float cylinder = height > 2 * radius ? height - 2 * radius : 0.0f;
    return impl_->Add(std::make_unique<btCapsuleShape>(radius, cylinder), position, mass);
}

void BareScene::MakeKinematic(int body) {
    // An index outside the list throws std::out_of_range.
    btRigidBody& b = *impl_->bodies.at(body);
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Keeps Bullet from putting the body to sleep while it is moved by hand.
    b.setActivationState(DISABLE_DEACTIVATION);
}

void BareScene::MoveTo(int body, const Vec3& position) {
    btRigidBody& b = *impl_->bodies.at(body);
    btTransform t = b.getWorldTransform();
    t.setOrigin({position.x, position.y, position.z});
    b.setWorldTransform(t);
}

void BareScene::AddConeTwist(int a, int b, const Vec3& anchor, float swingDegrees,
                             float twistDegrees) {
    btRigidBody& first = *impl_->bodies.at(a);
    btRigidBody& second = *impl_->bodies.at(b);
    // Twist about world y: the frame's x turned onto y.
    btTransform frame(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI),
                      btVector3(anchor.x, anchor.y, anchor.z));
    // The inverse transforms express the same world frame in each body's own space, so the joint
    // starts at rest in the bodies' current pose. Place both bodies before linking them.
    auto joint = std::make_unique<btConeTwistConstraint>(
        first, second, first.getWorldTransform().inverse() * frame,
        second.getWorldTransform().inverse() * frame);
    joint->setLimit(btRadians(swingDegrees), btRadians(swingDegrees), btRadians(twistDegrees));
    // The true flag turns off collisions between the two linked bodies.
    impl_->world.addConstraint(joint.get(), true);
    impl_->joints.push_back(std::move(joint));
}

void BareScene::Step(float dt) {
    // Zero substeps makes Bullet advance once by exactly dt, without splitting or carrying over
    // time.
    impl_->world.stepSimulation(dt, 0, dt);
}

}  // namespace engine
