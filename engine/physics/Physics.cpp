#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

/// The engine's link to its physics world; the world sets and clears it.
struct PhysicsWorldSlot {
    PhysicsWorld* world = nullptr;
};

btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

int CheckedLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("Physics layer " + std::to_string(layer) +
                                " is outside 0-31; use a layer between 0 and 31.");
    return layer;
}

std::unique_ptr<btConvexShape> MakeShape(const Collider& c) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&c))
        return std::make_unique<btBoxShape>(ToBt(glm::abs(box->size) * 0.5f));
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c))
        return std::make_unique<btSphereShape>(sphere->radius);
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        float cylinder = std::max(0.0f, capsule->height - 2.0f * capsule->radius);
        return std::make_unique<btCapsuleShape>(capsule->radius, cylinder);
    }
    return nullptr;
}

/// The smallest distance from the shape's centre to its surface: the body's size for
/// continuous collision.
float InnerRadius(const btConvexShape& shape) {
    btVector3 center;
    btScalar radius = 0;
    shape.getBoundingSphere(center, radius);
    if (auto* box = dynamic_cast<const btBoxShape*>(&shape)) {
        btVector3 half = box->getHalfExtentsWithMargin();
        return std::min({half.x(), half.y(), half.z()});
    }
    if (auto* capsule = dynamic_cast<const btCapsuleShape*>(&shape))
        return capsule->getRadius();
    return radius;
}

}  // namespace

/// One collider in the simulation: a body of its own, dynamic when a non-kinematic rigidbody
/// owns it, else moved to its transform before each step.
struct Body {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    uint64_t order = 0;
    /// Convex, never compound: the step clamps fast motion of convex bodies only.
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> object;
    /// Triggers only: colliders touching it after the last step, in join order.
    std::vector<Collider*> touching;

    bool Dynamic() const { return rigidbody != nullptr && !rigidbody->isKinematic; }
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    /// Keyed by collider; a collider has at most one body.
    std::unordered_map<const Collider*, std::unique_ptr<Body>> bodies;
    std::unordered_map<const Rigidbody*, Body*> byRigidbody;
    uint64_t nextOrder = 0;
    uint32_t layerMasks[32];

    Impl() {
        std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayers);
        world.setGravity({0, -9.81f, 0});
    }
    ~Impl() {
        for (auto& [collider, body] : bodies)
            world.removeRigidBody(body->object.get());
    }

    /// The simulated body of `rigidbody` in the current engine's world, or null (no world, not
    /// in it, or kinematic).
    static btRigidBody* DynamicOf(const Rigidbody& rigidbody) {
        PhysicsWorld* world = PhysicsWorld::Current();
        if (world == nullptr)
            return nullptr;
        auto it = world->impl_->byRigidbody.find(&rigidbody);
        return it != world->impl_->byRigidbody.end() && it->second->Dynamic()
                   ? it->second->object.get()
                   : nullptr;
    }

    void Remove(const Collider* collider) {
        auto it = bodies.find(collider);
        if (it == bodies.end())
            return;
        Body& body = *it->second;
        if (body.rigidbody != nullptr) {
            body.rigidbody->velocity_ = FromBt(body.object->getLinearVelocity());
            body.rigidbody->angularVelocity_ = FromBt(body.object->getAngularVelocity());
            byRigidbody.erase(body.rigidbody);
        }
        world.removeRigidBody(body.object.get());
        for (auto& [other, trigger] : bodies)
            std::erase(trigger->touching, collider);
        bodies.erase(it);
    }

    /// The shape's pose: its object's pose moved by the collider's centre.
    static btTransform PoseOf(const Body& body) {
        Transform& t = body.collider->GetTransform();
        return btTransform(ToBt(t.Rotation()), ToBt(t.Position())) * CenterOffset(body);
    }
    static btTransform CenterOffset(const Body& body) {
        return btTransform(btQuaternion::getIdentity(), ToBt(body.collider->center));
    }

    void Add(Collider& collider, Rigidbody* rigidbody) {
        auto body = std::make_unique<Body>();
        body->collider = &collider;
        body->rigidbody = rigidbody;
        body->order = nextOrder++;
        body->shape = MakeShape(collider);
        if (!body->shape)
            return;
        float mass = body->Dynamic() ? std::max(rigidbody->mass, 1e-4f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            body->shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->shape.get(), inertia);
        info.m_startWorldTransform = PoseOf(*body);
        body->object = std::make_unique<btRigidBody>(info);
        btRigidBody& object = *body->object;
        object.setUserPointer(body.get());
        int layer = CheckedLayer(collider.GetGameObject().GetLayer());
        if (body->Dynamic()) {
            object.setDamping(rigidbody->drag, rigidbody->angularDrag);
            object.setLinearVelocity(ToBt(rigidbody->velocity_));
            object.setAngularVelocity(ToBt(rigidbody->angularVelocity_));
            float inner = InnerRadius(*body->shape);
            object.setCcdMotionThreshold(inner);
            object.setCcdSweptSphereRadius(inner * 0.9f);
        } else {
            object.setCollisionFlags(object.getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            object.setActivationState(DISABLE_DEACTIVATION);
        }
        if (collider.isTrigger)
            object.setCollisionFlags(object.getCollisionFlags() |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(&object, int(1u << layer), int(layerMasks[layer]));
        if (body->Dynamic() && !rigidbody->useGravity) {
            object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            object.setGravity({0, 0, 0});
        }
        if (rigidbody != nullptr)
            byRigidbody[rigidbody] = body.get();
        bodies[&collider] = std::move(body);
    }

    void FollowTransforms() {
        for (auto& [collider, body] : bodies) {
            if (!body->Dynamic())
                body->object->setWorldTransform(PoseOf(*body));
        }
    }

    void WriteTransforms() {
        for (auto& [collider, body] : bodies) {
            if (!body->Dynamic() || !body->object->isActive())
                continue;
            btTransform pose = body->object->getWorldTransform() * CenterOffset(*body).inverse();
            Transform& t = body->collider->GetTransform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        }
    }

    /// Bodies in the order they joined: the stable order of query answers and notices.
    std::vector<Body*> Ordered() const {
        std::vector<Body*> out;
        out.reserve(bodies.size());
        for (auto& [collider, body] : bodies)
            out.push_back(body.get());
        std::sort(out.begin(), out.end(), [](Body* a, Body* b) { return a->order < b->order; });
        return out;
    }

    /// Bodies whose shapes touch `object`'s, with the layer filter applied, in join order.
    std::vector<Body*> Touching(btCollisionObject& object) {
        struct Collect : btCollisionWorld::ContactResultCallback {
            btCollisionObject* self = nullptr;
            std::vector<Body*> found;
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                     int, const btCollisionObjectWrapper* b, int, int) override {
                if (point.getDistance() > 0)
                    return 0;
                const btCollisionObject* other = a->getCollisionObject() == self
                                                     ? b->getCollisionObject()
                                                     : a->getCollisionObject();
                auto* body = static_cast<Body*>(other->getUserPointer());
                if (body != nullptr && std::find(found.begin(), found.end(), body) == found.end())
                    found.push_back(body);
                return 0;
            }
        } collect;
        collect.self = &object;
        if (object.getBroadphaseHandle() != nullptr) {
            collect.m_collisionFilterGroup = object.getBroadphaseHandle()->m_collisionFilterGroup;
            collect.m_collisionFilterMask = object.getBroadphaseHandle()->m_collisionFilterMask;
        }
        world.contactTest(&object, collect);
        std::sort(collect.found.begin(), collect.found.end(),
                  [](Body* a, Body* b) { return a->order < b->order; });
        return collect.found;
    }

    struct Notice {
        Collider* trigger;
        Collider* other;
        Event<Collider&> Collider::*event;
    };

    std::vector<Notice> TriggerNotices() {
        std::vector<Notice> notices;
        for (Body* body : Ordered()) {
            if (!body->collider->isTrigger)
                continue;
            std::vector<Collider*> now;
            for (Body* other : Touching(*body->object))
                now.push_back(other->collider);
            for (Collider* was : body->touching) {
                if (std::find(now.begin(), now.end(), was) == now.end())
                    notices.push_back({body->collider, was, &Collider::onTriggerExit});
            }
            for (Collider* is : now) {
                bool stays = std::find(body->touching.begin(), body->touching.end(), is) !=
                             body->touching.end();
                notices.push_back({body->collider, is,
                                   stays ? &Collider::onTriggerStay : &Collider::onTriggerEnter});
            }
            body->touching = std::move(now);
        }
        return notices;
    }

    void ApplyLayerMasks() {
        for (auto& [collider, body] : bodies) {
            btBroadphaseProxy* proxy = body->object->getBroadphaseHandle();
            if (proxy == nullptr)
                continue;
            int layer = 0;
            while (layer < 31 && (proxy->m_collisionFilterGroup >> layer) != 1)
                ++layer;
            proxy->m_collisionFilterMask = int(layerMasks[layer]);
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        }
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>()), engine_(&engine) {
    engine.Local<PhysicsWorldSlot>().world = this;
    fixedStep_ = engine.onFixedStep.Subscribe([this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    if (auto* slot = engine_->FindLocal<PhysicsWorldSlot>(); slot != nullptr && slot->world == this)
        slot->world = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::TryGet();
    if (engine == nullptr)
        return nullptr;
    auto* slot = engine->FindLocal<PhysicsWorldSlot>();
    return slot != nullptr ? slot->world : nullptr;
}

Vec3 PhysicsWorld::Gravity() const {
    return FromBt(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    impl_->world.setGravity(ToBt(gravity));
    for (auto& [collider, body] : impl_->bodies)
        body->object->activate(true);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    CheckedLayer(a);
    CheckedLayer(b);
    auto set = [&](int row, int column) {
        if (collide)
            impl_->layerMasks[row] |= 1u << column;
        else
            impl_->layerMasks[row] &= ~(1u << column);
    };
    set(a, b);
    set(b, a);
    impl_->ApplyLayerMasks();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (impl_->layerMasks[CheckedLayer(a)] >> CheckedLayer(b) & 1u) != 0;
}

void PhysicsWorld::Step(float dt) {
    impl_->FollowTransforms();
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->WriteTransforms();
    // Listeners may disable or destroy colliders: each notice checks both ends are still here.
    for (const Impl::Notice& notice : impl_->TriggerNotices()) {
        if (impl_->bodies.contains(notice.trigger) && impl_->bodies.contains(notice.other))
            (notice.trigger->*notice.event).Invoke(*notice.other);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, uint32_t layerMask) const {
    float length = glm::length(direction);
    if (length <= 1e-6f || maxDistance <= 0)
        return std::nullopt;
    struct SolidOnly : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            return !object->hasContactResponse() ? false
                                                 : ClosestRayResultCallback::needsCollision(proxy);
        }
    };
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction / length * maxDistance);
    SolidOnly callback(from, to);
    callback.m_collisionFilterGroup = int(kAllLayers);
    callback.m_collisionFilterMask = int(layerMask);
    impl_->world.rayTest(from, to, callback);
    if (!callback.hasHit())
        return std::nullopt;
    RaycastHit hit;
    hit.collider = static_cast<Body*>(callback.m_collisionObject->getUserPointer())->collider;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld.normalized());
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layerMask) const {
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    std::vector<Collider*> out;
    for (Body* body : impl_->Touching(probe)) {
        if ((layerMask >> body->collider->GetGameObject().GetLayer() & 1u) != 0)
            out.push_back(body->collider);
    }
    return out;
}

void PhysicsWorld::Refresh(GameObject& object, const Component* leaving) {
    auto live = [&](const Component* c) {
        return c != nullptr && c != leaving && c->IsActiveAndEnabled() && !c->IsDestroying();
    };
    std::vector<Collider*> colliders = object.GetComponents<Collider>();
    for (Collider* c : colliders)
        impl_->Remove(c);
    Rigidbody* rigidbody = object.GetComponent<Rigidbody>();
    if (!live(rigidbody))
        rigidbody = nullptr;
    for (Collider* c : colliders) {
        if (!live(c))
            continue;
        bool owns = rigidbody != nullptr && !c->isTrigger;
        impl_->Add(*c, owns ? rigidbody : nullptr);
        if (owns)
            rigidbody = nullptr;
    }
}

namespace {

void RefreshOwner(const Component& c, const Component* leaving) {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Refresh(c.GetGameObject(), leaving);
}

}  // namespace

void Collider::OnEnable() {
    RefreshOwner(*this, nullptr);
}
void Collider::OnDisable() {
    RefreshOwner(*this, this);
}
void Rigidbody::OnEnable() {
    RefreshOwner(*this, nullptr);
}
void Rigidbody::OnDisable() {
    RefreshOwner(*this, this);
}

Vec3 Rigidbody::Velocity() const {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    return body != nullptr ? FromBt(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this)) {
        body->setLinearVelocity(ToBt(velocity));
        body->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    return body != nullptr ? FromBt(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this)) {
        body->setAngularVelocity(ToBt(velocity));
        body->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    if (body == nullptr)
        return;
    AddForceAtPosition(force, FromBt(body->getCenterOfMassPosition()), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    if (body == nullptr)
        return;
    btVector3 arm = ToBt(position) - body->getCenterOfMassPosition();
    // Mass-free modes scale by the mass so that every body gets the same velocity change.
    btScalar mass = body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
    switch (mode) {
        case ForceMode::Force:
            body->applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            body->applyForce(ToBt(force) * mass, arm);
            break;
        case ForceMode::Impulse:
            body->applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            body->applyImpulse(ToBt(force) * mass, arm);
            break;
    }
    body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    return body != nullptr && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this))
        body->activate(true);
}

}  // namespace engine
