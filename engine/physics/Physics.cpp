/*
 * Runs the rigid-body simulation on Bullet and keeps it in step with the engine's components.
 * Enabling, disabling or changing a collider, rigidbody or joint leads to `PhysicsWorld::Refresh`,
 * which throws away the Bullet bodies concerned and builds new ones from the live components. On a
 * fixed step, transforms place the non-dynamic bodies, Bullet moves the dynamic ones, their poses
 * go back to the transforms, and trigger notices are sent last. The maps in `Impl` tie components
 * to bodies, while join orders and trigger contacts live apart from the bodies so that a rebuild
 * does not lose them.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

/// The engine's link to its physics world; the world sets and clears it.
struct PhysicsWorldSlot {
    // Not owned: the world's constructor fills this in and its destructor clears it.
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
// The two libraries order quaternion parts differently: Bullet's constructor takes w last, this
// one takes it first.
Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

/// Position and rotation of a transform; scale goes into the shapes instead.
btTransform PoseOf(const Transform& t) {
    // `PoseOf` is free of scale because Bullet's body transforms must be rigid; `MakeShape` bakes
    // the scale into the shape's dimensions.
    return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

int CheckedLayer(int layer) {
    // A layer becomes a bit number of a 32-bit mask and an index into `layerMasks`, so a value
    // outside 0-31 would shift too far and read past the array.
    if (layer < 0 || layer > 31)
        throw std::out_of_range("Physics layer " + std::to_string(layer) +
                                " is outside 0-31; use a layer between 0 and 31.");
    return layer;
}

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

/// The smallest distance from a shape's centre to the side of its bounding box: the size of a
/// body for continuous collision and of a trigger for sweeping.
float InnerRadius(const btCollisionShape& shape) {
    btVector3 low, high;
    // Taken in the shape's own frame, so the result does not depend on how the body is turned. A
    // box of 1 × 0.2 × 2 m gives half extents 0.5, 0.1 and 1, hence 0.1.
    shape.getAabb(btTransform::getIdentity(), low, high);
    btVector3 half = (high - low) * 0.5f;
    return std::min({half.x(), half.y(), half.z()});
}

}  // namespace

/// One collider's shape within a body.
struct Part {
    Collider* collider = nullptr;
    /// The shape's pose in the frame of the body's object (position and rotation only).
    btTransform local;
    /// Triangle storage of a mesh shape; outlives the shape.
    std::unique_ptr<btTriangleMesh> triangles;
    // Declared after `triangles`, so it is destroyed before them: a Bullet mesh shape reads its
    // triangles through a pointer and does not own them.
    std::unique_ptr<btCollisionShape> shape;
};

/// One body in the simulation: the solid colliders of a rigidbody's object and its descendants
/// (dynamic unless kinematic), or one other collider that follows its transform.
struct Body {
    /// Set for a rigidbody's body only.
    Rigidbody* rigidbody = nullptr;
    /// The rigidbody a follower moves with (its nearest above), or the body's own; such colliders
    /// never meet each other.
    Rigidbody* attached = nullptr;
    // The transform this body takes its pose from, and writes it to when dynamic: the rigidbody's
    // object, or the collider's own for a follower.
    Transform* owner = nullptr;
    // Holds at least one part once the body is in the world, since `AddBody` drops a body without
    // shapes; `Trigger` and `Shape` read the front part on that ground.
    std::vector<std::unique_ptr<Part>> parts;
    /// Only with several parts: Bullet sweeps fast motion of a single convex shape only.
    std::unique_ptr<btCompoundShape> compound;
    /// The Bullet body's frame in the owner's.
    btTransform offset = btTransform::getIdentity();
    // Declared after the shapes it points to, so it is destroyed ahead of them.
    std::unique_ptr<btRigidBody> object;
    /// Triggers: the pose after the last step, to sweep the motion since.
    std::optional<btTransform> lastPose;

    bool Dynamic() const { return rigidbody != nullptr && !rigidbody->isKinematic; }
    /// Every collider of the body is destroyed at the end of this frame.
    bool Destroying() const {
        // One surviving collider is enough to keep the body visible to rays.
        return std::all_of(parts.begin(), parts.end(),
                           [](const auto& part) { return part->collider->IsDestroying(); });
    }
    // Triggers are followers with a single part, so the front collider speaks for the whole body.
    // A rigidbody's own body is built from solid colliders and is not a trigger.
    bool Trigger() const { return rigidbody == nullptr && parts.front()->collider->isTrigger; }
    btCollisionShape* Shape() const {
        // A lone part's shape serves as the body's shape directly, which lets Bullet treat it as
        // convex.
        return compound ? compound.get() : parts.front()->shape.get();
    }
    btTransform PartWorld(size_t index) const {
        // Children of a compound have their own pose below the body's; without a compound,
        // `offset` already holds the part's pose, so the body's world pose is the part's.
        const btTransform& world = object->getWorldTransform();
        return compound ? world * compound->getChildTransform(int(index)) : world;
    }
};

/// A joint and, while both bodies are in the world, its Bullet constraint.
struct JointLink {
    /// The joint's frame in each object's pose, fixed when it first links.
    std::optional<btTransform> inOwn;
    btTransform inConnected;
    std::unique_ptr<btConeTwistConstraint> constraint;
    // Both are null while `constraint` is null; `UnlinkJointsOf` finds the joints of a body by
    // them.
    Body* a = nullptr;
    Body* b = nullptr;
    /// When the joint joined; constraints are added in this order, since the solver's result
    /// depends on it and the map's order changes from run to run with the addresses.
    uint64_t order = 0;
};

namespace {

/// Keeps out of the step the pairs of two bodies that cannot move (static colliders, kinematic
/// bodies, triggers): nothing responds to their contacts, and triggers and queries make their
/// own tests. A wall of touching blocks would otherwise cost a box-box test per touching pair
/// in every step.
struct MovingPairsOnly : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // An installed filter callback replaces Bullet's own group and mask test, so the test is
        // repeated here. Both directions must agree, as they do while the layer table is
        // symmetric.
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
            return false;
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        // Followers and kinematic rigidbodies carry the kinematic flag from `Finish`, so a pair
        // passes when at least one side is dynamic.
        return !first->isStaticOrKinematicObject() || !second->isStaticOrKinematicObject();
    }
};

/// The collider whose shape a contact or query reached: the nearest shape up the wrapper chain
/// that belongs to a collider (a compound's child, a mesh above its triangle).
Collider* ColliderOf(const btCollisionObjectWrapper* wrapper) {
    for (; wrapper != nullptr; wrapper = wrapper->m_parent) {
        // `MakePart` puts the collider in its shape's user pointer. The compound has none, and
        // neither has the temporary triangle Bullet makes from a mesh, so those wrappers are
        // passed over.
        if (void* c = wrapper->getCollisionShape()->getUserPointer())
            return static_cast<Collider*>(c);
    }
    return nullptr;
}

std::unique_ptr<btCollisionShape> MeshShape(const MeshCollider& c, const Vec3& scale, bool dynamic,
                                            Part& part) {
    const std::shared_ptr<const Mesh>& mesh = c.GetMesh();
    // Without vertices there is no shape, and the collider then joins no body.
    if (!mesh || mesh->Vertices().empty())
        return nullptr;
    // Bullet does not simulate triangle meshes as moving dynamic bodies, so a dynamic body gets
    // the hull whatever `convex` says.
    if (dynamic || c.convex) {
        if (!c.convex)
            Log::Warning("Mesh collider on '" + c.GetGameObject().GetName() +
                         "' is not convex but its body is dynamic: using its convex hull. Set "
                         "'convex' or make the body kinematic.");
        // Bullet grows a hull by its margin: the points move in by it, so that the hull keeps
        // the mesh's size (exactly for boxes).
        Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
        for (const Vertex& v : mesh->Vertices()) {
            // Bounds are taken after scaling, because the hull's margin is a length in world units
            // and must be compared with the final size.
            low = glm::min(low, v.position * scale);
            high = glm::max(high, v.position * scale);
        }
        auto hull = std::make_unique<btConvexHullShape>();
        Vec3 middle = (low + high) * 0.5f;
        Vec3 half = (high - low) * 0.5f;
        // The factor per axis by which points move towards the middle. With a margin of 0.04, a
        // half extent of 0.5 gives 0.46 / 0.5 = 0.92. A thin half extent of 0.05 would leave 0.01,
        // so the floor of one half applies and the factor is 0.5. A flat axis with half extent 0
        // divides by 1e-6 instead of zero and gives 0.
        Vec3 shrink = glm::max(half - hull->getMargin(), half * 0.5f) / glm::max(half, Vec3(1e-6f));
        for (const Vertex& v : mesh->Vertices())
            hull->addPoint(ToBt(middle + (v.position * scale - middle) * shrink), false);
        // The points were added with the bounds update switched off, so the bounds are worked out
        // here once instead of after each point.
        hull->recalcLocalAabb();
        // Drops points that are not corners of the hull, which makes later collision tests
        // cheaper.
        hull->optimizeConvexHull();
        return hull;
    }
    const std::vector<uint32_t>& indices = mesh->Indices();
    // Fewer than three indices make no triangle, and a tree over an empty mesh has nothing to
    // hold.
    if (indices.size() < 3)
        return nullptr;
    // Stored in the part rather than locally, because the shape returned below goes on reading
    // these triangles for as long as it lives.
    part.triangles = std::make_unique<btTriangleMesh>();
    const std::vector<Vertex>& vertices = mesh->Vertices();
    // Three indices make a triangle; one or two left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // `at` throws on an index past the vertices instead of reading foreign memory.
        auto corner = [&](size_t k) { return ToBt(vertices.at(indices[i + k]).position * scale); };
        part.triangles->addTriangle(corner(0), corner(1), corner(2));
    }
    return std::make_unique<btBvhTriangleMeshShape>(part.triangles.get(), true);
}

/// The collider's shape at world scale `scale`, or null when it has none.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, const Vec3& scale, bool dynamic,
                                            Part& part) {
    // Bullet wants half extents, and they must not be negative even when the object is mirrored:
    // size 2 at scale -3 gives |-6| / 2 = 3.
    if (auto* box = dynamic_cast<const BoxCollider*>(&c))
        return std::make_unique<btBoxShape>(ToBt(glm::abs(box->size * scale) * 0.5f));
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
        // becomes 1.
        float s = std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
        return std::make_unique<btSphereShape>(sphere->radius * s);
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        float radius = capsule->radius * MaxAbs(scale.x, scale.z);
        // Bullet counts a capsule's height without its caps. Radius 0.5 and height 2 leave a
        // cylinder of 1; a height below the diameter would go negative and is held at 0, which
        // leaves a sphere.
        float cylinder = std::max(0.0f, capsule->height * std::abs(scale.y) - 2.0f * radius);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&c))
        return MeshShape(*mesh, scale, dynamic, part);
    // A collider of another type has no shape here and so takes no part in the simulation.
    return nullptr;
}

btVector3 AxisFactors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    // A factor of 0 blocks motion along that axis and 1 lets it through, so freezing x alone gives
    // (0, 1, 1).
    return {HasFlag(set, x) ? 0.0f : 1.0f, HasFlag(set, y) ? 0.0f : 1.0f,
            HasFlag(set, z) ? 0.0f : 1.0f};
}

/// Bullet scales forces and impulses by the factors; velocities set directly are scaled here.
void ApplyConstraints(btRigidBody& body, RigidbodyConstraints set) {
    using C = RigidbodyConstraints;
    body.setLinearFactor(
        AxisFactors(set, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(
        AxisFactors(set, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    // The factors act on later forces and impulses. Motion the body already has along a newly
    // frozen axis would carry on unless it is removed here.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

/// The joint's frame in its object's frame: x along `axis`, y towards `swingAxis`, turned about x
/// to the middle of the twist limits so that Bullet's symmetric twist span covers them.
Quat JointBasis(const CharacterJoint& joint) {
    // An axis too short to normalize falls back to `kRight`, since dividing by its length would
    // yield NaNs.
    Vec3 x = glm::length(joint.axis) > 1e-6f ? glm::normalize(joint.axis) : kRight;
    Vec3 z = glm::cross(x, joint.swingAxis);
    // A swing axis that is zero or parallel to the twist axis spans no plane. Another reference
    // direction is used then: up, unless the twist axis is itself nearly vertical, in which case
    // `kUp` would be parallel too.
    if (glm::length(z) < 1e-6f)
        z = glm::cross(x, std::abs(x.y) < 0.9f ? kUp : kRight);
    z = glm::normalize(z);
    // Crossing again makes y exactly perpendicular to x, even if `swingAxis` was not. With the
    // defaults x = +x and swing +y, z comes out as +z and y as +y.
    Vec3 y = glm::cross(z, x);
    // The two limits may be given in either order.
    float low = std::min(joint.lowTwistLimit, joint.highTwistLimit);
    float high = std::max(joint.lowTwistLimit, joint.highTwistLimit);
    return glm::quat_cast(glm::mat3(x, y, z)) *
           glm::angleAxis(glm::radians((low + high) * 0.5f), Vec3(1, 0, 0));
}

}  // namespace

// Member order matters here. The Bullet world is built from the parts declared before it and must
// be destroyed ahead of them; the bodies and joints come after it, so they are gone by the time it
// is destroyed.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    MovingPairsOnly movingPairsOnly;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Owns the bodies. The key is the body's own address, so a body can be erased from a plain
    // pointer; the other maps and `triggers` hold borrowed pointers that `RemoveBody` clears.
    std::unordered_map<Body*, std::unique_ptr<Body>> bodies;
    /// A collider is in at most one body.
    std::unordered_map<const Collider*, Body*> byCollider;
    // Holds kinematic rigidbodies too; a rigidbody without a usable collider has no body and no
    // entry.
    std::unordered_map<const Rigidbody*, Body*> byRigidbody;
    std::vector<Body*> triggers;
    /// What stays of a collider while it is in the world, across rebuilds of its body: its join
    /// order (the order of query answers and notices) and, for a trigger, what touches it.
    struct Joined {
        uint64_t order = 0;
        std::vector<Collider*> touching;
    };
    // Entries outlive a body that is rebuilt, and `Forget` erases those whose collider did not
    // come back.
    std::unordered_map<const Collider*, Joined> joined;
    uint64_t nextOrder = 0;
    std::unordered_map<const CharacterJoint*, JointLink> joints;
    uint64_t nextJointOrder = 0;
    // Bit b of row a is set while layers a and b collide. `SetLayersCollide` writes both (a, b)
    // and (b, a), which keeps the table symmetric.
    uint32_t layerMasks[32];

    Impl() {
        // At the start, layers collide with one another without exception.
        std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayers);
        world.setGravity({0, -9.81f, 0});
        // Pairs and contact manifolds are solved in an order of the bodies' ids rather than the
        // order the broadphase tree met them in, which follows memory addresses: without it,
        // runs with the same input drifted apart once ragdolls fell.
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&movingPairsOnly);
    }
    ~Impl() {
        // The Bullet world keeps plain pointers, and the maps free their objects before the world
        // is destroyed. Constraints go first because they refer to the bodies.
        for (auto& [joint, link] : joints) {
            if (link.constraint)
                world.removeConstraint(link.constraint.get());
        }
        for (auto& [key, body] : bodies)
            world.removeRigidBody(body->object.get());
    }

    static Impl* Of() {
        PhysicsWorld* world = PhysicsWorld::Current();
        return world != nullptr ? world->impl_.get() : nullptr;
    }

    /// The simulated body of `rigidbody` in the current engine's world, or null (no world, not
    /// in it, or kinematic).
    static btRigidBody* DynamicOf(const Rigidbody& rigidbody) {
        Impl* impl = Of();
        if (impl == nullptr)
            return nullptr;
        auto it = impl->byRigidbody.find(&rigidbody);
        // Kinematic bodies count as absent, so the rigidbody's setters and getters fall back on
        // the values stored in the component.
        return it != impl->byRigidbody.end() && it->second->Dynamic() ? it->second->object.get()
                                                                      : nullptr;
    }

    uint64_t OrderOf(const Collider* c) const {
        auto it = joined.find(c);
        // A collider not in the world gets 0, which is also the order of the first one that
        // joined; callers pass colliders found in the world.
        return it != joined.end() ? it->second.order : 0;
    }

    void SortByOrder(std::vector<Collider*>& colliders) const {
        std::sort(colliders.begin(), colliders.end(),
                  [this](Collider* a, Collider* b) { return OrderOf(a) < OrderOf(b); });
    }

    // --- bodies -------------------------------------------------------------------------------

    void RemoveBody(Body* body, std::vector<const Collider*>& dropped) {
        // Has to come before the body leaves: a constraint holds references to both Bullet bodies.
        // The joints' stored frames remain, so they can link again to a rebuilt body.
        UnlinkJointsOf(body);
        if (Rigidbody* rb = body->rigidbody) {
            // The velocities are saved in the component, and `Finish` gives them to the next
            // dynamic body, so changing mass or adding a collider in flight does not stop the
            // object.
            rb->velocity_ = FromBt(body->object->getLinearVelocity());
            rb->angularVelocity_ = FromBt(body->object->getAngularVelocity());
            byRigidbody.erase(rb);
        }
        world.removeRigidBody(body->object.get());
        // The colliders are noted in `dropped` rather than forgotten at once, because many of them
        // come back in a new body during the same refresh.
        for (auto& part : body->parts) {
            byCollider.erase(part->collider);
            dropped.push_back(part->collider);
        }
        std::erase(triggers, body);
        // Frees the body, so `body` must not be used after this line.
        bodies.erase(body);
    }

    void RemoveBodyOf(const Collider* c, std::vector<const Collider*>& dropped) {
        // Takes away the whole body `c` is in, with the other colliders it may hold. Calling it
        // again for one of those finds nothing and does nothing.
        if (auto it = byCollider.find(c); it != byCollider.end())
            RemoveBody(it->second, dropped);
    }

    /// `c`'s part of a body whose object is `owner`: scaled by its object's world scale, placed
    /// at its centre in the owner's frame.
    static std::unique_ptr<Part> MakePart(Collider& c, const Transform& owner, bool dynamic) {
        auto part = std::make_unique<Part>();
        part->collider = &c;
        const Transform& t = c.GetTransform();
        // The collider's pose in the world is brought into the owner's frame. `TransformPoint`
        // applies the object's scale to `center`, so the offset grows with the object as the shape
        // does.
        part->local = PoseOf(owner).inverse() *
                      btTransform(ToBt(t.Rotation()), ToBt(t.TransformPoint(c.center)));
        part->shape = MakeShape(c, t.LossyScale(), dynamic, *part);
        if (!part->shape)
            return nullptr;
        // `ColliderOf` relies on this pointer to turn a contact back into a collider.
        part->shape->setUserPointer(&c);
        return part;
    }

    /// A body of `colliders` (those with a shape) moving with `owner`; nothing without shapes.
    void AddBody(Transform& owner, Rigidbody* rigidbody, Rigidbody* attached,
                 const std::vector<Collider*>& colliders) {
        auto body = std::make_unique<Body>();
        body->rigidbody = rigidbody;
        body->attached = attached;
        body->owner = &owner;
        for (Collider* c : colliders) {
            // A collider without a shape, such as a mesh collider with no mesh, is left out and
            // the rest still form the body.
            if (auto part = MakePart(*c, owner, body->Dynamic()))
                body->parts.push_back(std::move(part));
        }
        if (body->parts.empty())
            return;
        if (body->parts.size() == 1) {
            // The Bullet body sits on the part itself, so it turns about the centre of that shape
            // rather than about the object's origin.
            body->offset = body->parts.front()->local;
        } else {
            // Centred on the parts, so that the body turns about the middle of its shapes.
            btVector3 middle(0, 0, 0);
            // The mean of the parts' origins, without weighing them by size. Parts at x = 0 and x
            // = 2 put the body at x = 1, with its children at -1 and +1.
            for (auto& part : body->parts)
                middle += part->local.getOrigin();
            body->offset.setOrigin(middle / btScalar(body->parts.size()));
            body->compound = std::make_unique<btCompoundShape>();
            for (auto& part : body->parts)
                body->compound->addChildShape(body->offset.inverse() * part->local,
                                              part->shape.get());
        }
        Finish(*body);
        Body* raw = body.get();
        for (auto& part : raw->parts) {
            // Registration waits until the Bullet body is built, so the maps do not end up
            // pointing at a body whose building threw an exception.
            byCollider[part->collider] = raw;
            // A collider that was in the world before this refresh keeps its old order; one that
            // is new gets the next number.
            if (!joined.contains(part->collider))
                joined[part->collider].order = nextOrder++;
        }
        if (rigidbody != nullptr)
            byRigidbody[rigidbody] = raw;
        if (raw->Trigger())
            triggers.push_back(raw);
        bodies[raw] = std::move(body);
        // Joints that waited for this rigidbody, or lost their constraint when its former body was
        // removed, link now. A follower passes null here and links nothing.
        LinkJointsOf(rigidbody);
    }

    /// Builds the Bullet body of a body whose parts are set.
    void Finish(Body& body) {
        Rigidbody* rigidbody = body.rigidbody;
        btCollisionShape& shape = *body.Shape();
        // Bullet reads a mass of 0 as a body that cannot move, so a dynamic body gets at least
        // 0.0001 kg.
        float mass = body.Dynamic() ? std::max(rigidbody->mass, 1e-4f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        // The owner's pose times `offset` is the pose of the Bullet body; `WritePose` undoes this
        // on the way back.
        info.m_startWorldTransform = PoseOf(*body.owner) * body.offset;
        body.object = std::make_unique<btRigidBody>(info);
        btRigidBody& object = *body.object;
        // Queries get from a Bullet object to its `Body` through this pointer. The body is held by
        // a unique pointer, so its address stays the same when the maps change.
        object.setUserPointer(&body);
        // The layer is read from the owner, so solid colliders on child objects collide on the
        // rigidbody's layer and not on their own.
        int layer = CheckedLayer(body.owner->GetGameObject().GetLayer());
        if (body.Dynamic()) {
            object.setDamping(rigidbody->drag, rigidbody->angularDrag);
            object.setLinearVelocity(ToBt(rigidbody->velocity_));
            object.setAngularVelocity(ToBt(rigidbody->angularVelocity_));
            ApplyConstraints(object, rigidbody->constraints);
            // A compound is not convex, so bodies of several parts go without continuous
            // collision.
            if (shape.isConvex()) {
                float inner = InnerRadius(shape);
                // Motion in one step beyond this distance is swept with a sphere, so that a fast
                // body does not jump through a thin wall. For an inner radius of 0.1 the sweep
                // starts past 0.1 m per step, with a sphere of 0.09 that stays inside the shape.
                object.setCcdMotionThreshold(inner);
                object.setCcdSweptSphereRadius(inner * 0.9f);
            }
        } else {
            // Static colliders are marked kinematic as well, since they follow their transforms
            // and may be moved between steps.
            object.setCollisionFlags(object.getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            // Set before the body is added, because Bullet puts bodies of mass 0 to sleep on
            // adding them and this state resists that. A sleeping body would not be followed when
            // its transform moves.
            object.setActivationState(DISABLE_DEACTIVATION);
        }
        // Contacts of a trigger push nothing; `Raycast` also tells triggers from solids by this
        // flag.
        if (body.Trigger())
            object.setCollisionFlags(object.getCollisionFlags() |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // The group is the single bit of the layer and the mask is that layer's row of the table:
        // layer 3 gives group 8.
        world.addRigidBody(&object, int(1u << layer), int(layerMasks[layer]));
        // Comes after `addRigidBody`, which gives the body the world's gravity. The flag keeps a
        // later change of the world's gravity from reaching it.
        if (body.Dynamic() && !rigidbody->useGravity) {
            object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            object.setGravity({0, 0, 0});
        }
    }

    // --- joints -------------------------------------------------------------------------------

    void Unlink(JointLink& link) {
        if (!link.constraint)
            return;
        world.removeConstraint(link.constraint.get());
        link.constraint.reset();
        // Clears the ends so that `UnlinkJointsOf` does not match a body by a stale address. The
        // frames and the order stay for the next link.
        link.a = link.b = nullptr;
    }

    void UnlinkJointsOf(const Body* body) {
        for (auto& [joint, link] : joints) {
            if (link.a == body || link.b == body)
                Unlink(link);
        }
    }

    void Link(const CharacterJoint& joint, JointLink& link) {
        if (link.constraint)
            return;
        Rigidbody* own = joint.GetComponent<Rigidbody>();
        Rigidbody* other = joint.connectedBody.Get();
        auto a = byRigidbody.find(own);
        auto b = byRigidbody.find(other);
        // Nothing is linked until both ends have a body; a missing rigidbody is a null key, which
        // the map does not hold. The joint stays registered and is tried again by `LinkJointsOf`.
        if (own == other || a == byRigidbody.end() || b == byRigidbody.end())
            return;
        // Both frames are measured once, from the poses at the first link. Measuring again after a
        // rebuild would take the bodies' current bend as the joint's rest pose.
        if (!link.inOwn) {
            const Transform& t = joint.GetTransform();
            btTransform frame(ToBt(t.Rotation() * JointBasis(joint)),
                              ToBt(t.TransformPoint(joint.anchor)));
            link.inOwn = PoseOf(*a->second->owner).inverse() * frame;
            link.inConnected = PoseOf(*b->second->owner).inverse() * frame;
        }
        link.a = a->second;
        link.b = b->second;
        // The stored frames are relative to the objects, while Bullet wants them relative to its
        // bodies, hence the inverse offsets. A rebuild may change the offset, but the joint stays
        // at the same place on the object.
        link.constraint = std::make_unique<btConeTwistConstraint>(
            *link.a->object, *link.b->object, link.a->offset.inverse() * *link.inOwn,
            link.b->offset.inverse() * link.inConnected);
        // Bullet takes one twist span for both directions, so the range is halved: -20 and 70 span
        // 90 degrees, which makes 45.
        float twist = std::abs(joint.highTwistLimit - joint.lowTwistLimit) * 0.5f;
        // Bullet's first swing span turns about the frame's z, its second about y (swingAxis).
        link.constraint->setLimit(glm::radians(joint.swing2Limit), glm::radians(joint.swing1Limit),
                                  glm::radians(twist));
        // The second argument turns off collisions between the two linked bodies, which usually
        // overlap at the joint.
        world.addConstraint(link.constraint.get(), true);
        // A sleeping body would not feel its new constraint.
        link.a->object->activate(true);
        link.b->object->activate(true);
    }

    void LinkJointsOf(const Rigidbody* rigidbody) {
        if (rigidbody == nullptr)
            return;
        // The candidates are collected first and then sorted by join order, since the map's own
        // order is not repeatable between runs.
        std::vector<std::pair<const CharacterJoint*, JointLink*>> waiting;
        for (auto& [joint, link] : joints) {
            if (!link.constraint && (joint->connectedBody == rigidbody ||
                                     joint->GetComponent<Rigidbody>() == rigidbody))
                waiting.emplace_back(joint, &link);
        }
        std::sort(waiting.begin(), waiting.end(),
                  [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
        for (auto& [joint, link] : waiting)
            Link(*joint, *link);
    }

    // --- refreshing ---------------------------------------------------------------------------

    /// Colliders of `object` and of its descendants up to those with a body of their own.
    template <typename Live, typename LiveBody>
    static void Gather(GameObject& object, bool top, const Live& live, const LiveBody& liveBody,
                       std::vector<Collider*>& solids, std::vector<Collider*>& followers) {
        // A descendant with a live rigidbody owns everything below it, so the walk stops there.
        // `top` exempts the starting object, whose own rigidbody is the reason for the walk.
        if (!top && liveBody(object) != nullptr)
            return;
        for (Collider* c : object.GetComponents<Collider>()) {
            if (live(c))
                (c->isTrigger ? followers : solids).push_back(c);
        }
        for (const auto& child : object.Children())
            Gather(*child, false, live, liveBody, solids, followers);
    }

    template <typename Live, typename LiveBody>
    void RebuildBody(GameObject& object, Rigidbody& rigidbody, const Live& live,
                     const LiveBody& liveBody, std::vector<const Collider*>& dropped) {
        std::vector<Collider*> solids, followers;
        // `Gather` sorts by the current flags, so a collider that was switched from solid to
        // trigger ends up in its new group here.
        Gather(object, true, live, liveBody, solids, followers);
        if (auto it = byRigidbody.find(&rigidbody); it != byRigidbody.end())
            RemoveBody(it->second, dropped);
        // The colliders may still sit in other bodies, for instance as static ones from before
        // this rigidbody was enabled. They are taken out first, since a collider may be in one
        // body at most.
        for (Collider* c : solids)
            RemoveBodyOf(c, dropped);
        for (Collider* c : followers)
            RemoveBodyOf(c, dropped);
        AddBody(object.GetTransform(), &rigidbody, &rigidbody, solids);
        // Triggers do not join the rigidbody's shape: each becomes a body of its own that
        // remembers the rigidbody as `attached`, so the two do not report each other.
        for (Collider* c : followers)
            AddBody(c->GetTransform(), nullptr, &rigidbody, {c});
    }

    /// Colliders under no body: each its own, following its transform.
    template <typename Live, typename LiveBody>
    void RebuildStatic(GameObject& object, bool deep, const Live& live, const LiveBody& liveBody,
                       std::vector<const Collider*>& dropped) {
        std::vector<Collider*> colliders, followers;
        // `deep` is for an object whose rigidbody is not live: the colliders that body held, on
        // descendants as well, have to stand on their own now.
        if (deep) {
            Gather(object, true, live, liveBody, colliders, followers);
            colliders.insert(colliders.end(), followers.begin(), followers.end());
        }
        // Covers the object's disabled colliders too, which the gathered list leaves out and which
        // would otherwise stay in the world.
        for (Collider* c : object.GetComponents<Collider>())
            RemoveBodyOf(c, dropped);
        for (Collider* c : colliders)
            RemoveBodyOf(c, dropped);
        if (!deep) {
            for (Collider* c : object.GetComponents<Collider>()) {
                if (live(c))
                    colliders.push_back(c);
            }
        }
        for (Collider* c : colliders)
            AddBody(c->GetTransform(), nullptr, nullptr, {c});
    }

    /// Forgets colliders that left the world for good in a refresh.
    void Forget(const std::vector<const Collider*>& dropped) {
        for (const Collider* c : dropped) {
            // Back in a body after the refresh, so its order and contacts are kept.
            if (byCollider.contains(c))
                continue;
            // Only the address is used from here on. A collider that joins again later counts as
            // new and goes to the end of the order.
            joined.erase(c);
            // Removing it from the triggers' lists means that no exit notice is sent for a
            // collider that left the world.
            for (auto& [other, entry] : joined)
                std::erase(entry.touching, c);
        }
    }

    template <typename Live>
    void SyncJoints(GameObject& object, const Live& live) {
        for (CharacterJoint* joint : object.GetComponents<CharacterJoint>()) {
            auto it = joints.find(joint);
            // Erasing the link forgets its frames too, so a joint that is enabled again takes its
            // frames from the poses at that time.
            if (!live(joint)) {
                if (it != joints.end()) {
                    Unlink(it->second);
                    joints.erase(it);
                }
            } else if (it == joints.end()) {
                JointLink& link = joints[joint];
                link.order = nextJointOrder++;
                // Tries at once; a joint already registered needs nothing here, because `AddBody`
                // links it again when a body returns.
                Link(*joint, link);
            }
        }
    }

    // --- stepping -----------------------------------------------------------------------------

    void FollowTransforms(bool triggersOnly) {
        for (auto& [key, body] : bodies) {
            // Dynamic bodies are left alone, as their pose belongs to Bullet and flows the other
            // way. With `triggersOnly`, kinematic and static solids are skipped too.
            if (!body->Dynamic() && (!triggersOnly || body->Trigger()))
                body->object->setWorldTransform(PoseOf(*body->owner) * body->offset);
        }
    }

    /// Parents first: a body under another moving body is placed after that body moved it.
    void WriteTransforms() {
        std::vector<std::pair<int, Body*>> nested;
        for (auto& [key, body] : bodies) {
            // A sleeping body has not moved, so its transform is spared a write.
            if (!body->Dynamic() || !body->object->isActive())
                continue;
            // A body without a parent depends on no other transform and can be written right away;
            // the others wait until their depth is known.
            if (body->owner->GetParent() == nullptr) {
                WritePose(*body);
                continue;
            }
            int depth = 0;
            for (Transform* t = body->owner->GetParent(); t != nullptr; t = t->GetParent())
                ++depth;
            nested.emplace_back(depth, body.get());
        }
        std::sort(nested.begin(), nested.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // A body written before its parent would be carried along when the parent moves. Going up
        // in depth, depth 1 is written before depth 2 and each keeps its simulated pose.
        for (auto& [depth, body] : nested)
            WritePose(*body);
    }

    static void WritePose(Body& body) {
        // Takes the Bullet body's pose back to that of the owner, the reverse of what `Finish` and
        // `FollowTransforms` compute.
        btTransform pose = body.object->getWorldTransform() * body.offset.inverse();
        body.owner->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    }

    static void FilterLike(btCollisionObject& object, btCollisionWorld::ContactResultCallback& cb) {
        // An object outside the world, such as the probe of `OverlapSphere`, has no proxy, and the
        // callback keeps the filter it came with.
        if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
            cb.m_collisionFilterGroup = proxy->m_collisionFilterGroup;
            cb.m_collisionFilterMask = proxy->m_collisionFilterMask;
        }
    }

    /// Whether `c` is on a body that `attached` (when set) carries.
    bool SameBody(const Collider* c, const Rigidbody* attached) const {
        if (attached == nullptr)
            return false;
        auto it = byCollider.find(c);
        // Holds for the solids of the rigidbody and for its followers alike, since both kinds
        // carry the same `attached`.
        return it != byCollider.end() && it->second->attached == attached;
    }

    /// Colliders whose shapes touch `object`'s, with the layer filter applied, in join order;
    /// none of the body `attached`.
    std::vector<Collider*> Touching(btCollisionObject& object, const Rigidbody* attached) {
        struct Collect : btCollisionWorld::ContactResultCallback {
            btCollisionObject* self = nullptr;
            std::vector<Collider*> found;
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                     int, const btCollisionObjectWrapper* b, int, int) override {
                // Bullet also reports points where the shapes are near but still apart; a positive
                // distance is such a gap and not a touch.
                if (point.getDistance() > 0)
                    return 0;
                // The object tested may come on either side of the pair, so the collider is taken
                // from the other one.
                Collider* c = ColliderOf(a->getCollisionObject() == self ? b : a);
                // Several contact points with one collider count once.
                if (c != nullptr && std::find(found.begin(), found.end(), c) == found.end())
                    found.push_back(c);
                return 0;
            }
        } collect;
        collect.self = &object;
        FilterLike(object, collect);
        world.contactTest(&object, collect);
        // Destroyed colliders stay in the world until the frame ends, so they are filtered out
        // here.
        std::erase_if(collect.found,
                      [&](Collider* c) { return SameBody(c, attached) || c->IsDestroying(); });
        SortByOrder(collect.found);
        return collect.found;
    }

    /// Colliders a trigger passed through between `from` and its pose now (convex triggers).
    std::vector<Collider*> Swept(Body& trigger, const btTransform& from) {
        auto* shape = dynamic_cast<btConvexShape*>(trigger.Shape());
        const btTransform& to = trigger.object->getWorldTransform();
        // Short moves are left to the overlap test at the end pose. A sphere trigger of radius 0.5
        // that moved 0.4 is not swept; one that moved 2 is. Compounds and triangle meshes are not
        // swept at all.
        if (shape == nullptr || (to.getOrigin() - from.getOrigin()).length() <= InnerRadius(*shape))
            return {};
        struct Collect : btCollisionWorld::ConvexResultCallback {
            btCollisionObject* self = nullptr;
            std::vector<Body*> hit;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                // Without this the sweep would meet the trigger's own shape at its start.
                return proxy->m_clientObject != self && ConvexResultCallback::needsCollision(proxy);
            }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
                auto* body = static_cast<Body*>(result.m_hitCollisionObject->getUserPointer());
                if (body != nullptr && std::find(hit.begin(), hit.end(), body) == hit.end())
                    hit.push_back(body);
                // Returning the unchanged fraction keeps the sweep going at full length, so bodies
                // behind the first hit are found as well.
                return m_closestHitFraction;
            }
        } collect;
        collect.self = trigger.object.get();
        if (btBroadphaseProxy* proxy = trigger.object->getBroadphaseHandle()) {
            collect.m_collisionFilterGroup = proxy->m_collisionFilterGroup;
            collect.m_collisionFilterMask = proxy->m_collisionFilterMask;
        }
        world.convexSweepTest(shape, from, to, collect);
        std::vector<Collider*> out;
        for (Body* body : collect.hit) {
            for (size_t i = 0; i < body->parts.size(); ++i) {
                Collider* c = body->parts[i]->collider;
                if (SameBody(c, trigger.attached))
                    continue;
                // Bullet reports the body and not which part was hit, so with several parts each
                // one is swept by itself.
                if (body->parts.size() == 1 || SweepHitsPart(*shape, from, to, *body, i))
                    out.push_back(c);
            }
        }
        return out;
    }

    static bool SweepHitsPart(const btConvexShape& shape, const btTransform& from,
                              const btTransform& to, Body& body, size_t index) {
        btCollisionWorld::ClosestConvexResultCallback closest(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(&shape, from, to, body.object.get(),
                                            body.parts[index]->shape.get(), body.PartWorld(index),
                                            closest, 0);
        return closest.hasHit();
    }

    enum class Kind { Enter, Stay, Exit };
    struct Notice {
        Collider* trigger;
        Collider* other;
        Kind kind;
    };

    std::vector<Notice> TriggerNotices() {
        // A sorted copy, because rebuilds move triggers to the end of the list while their join
        // order stays.
        std::vector<Body*> ordered = triggers;
        std::sort(ordered.begin(), ordered.end(), [this](Body* a, Body* b) {
            return OrderOf(a->parts.front()->collider) < OrderOf(b->parts.front()->collider);
        });
        std::vector<Notice> notices;
        for (Body* body : ordered) {
            Collider* trigger = body->parts.front()->collider;
            std::vector<Collider*> now = Touching(*body->object, body->attached);
            // Empty in a body's first step, so a new or rebuilt trigger is not swept from a place
            // it did not come from.
            if (body->lastPose) {
                for (Collider* c : Swept(*body, *body->lastPose)) {
                    if (std::find(now.begin(), now.end(), c) == now.end())
                        now.push_back(c);
                }
                SortByOrder(now);
            }
            body->lastPose = body->object->getWorldTransform();
            // What touched the trigger at the last step. With A and B then and B and C now, the
            // notices are exit A, stay B and enter C. A collider that was just swept through
            // enters now and exits at the next step if it is no longer touched.
            std::vector<Collider*>& was = joined[trigger].touching;
            for (Collider* c : was) {
                if (std::find(now.begin(), now.end(), c) == now.end())
                    notices.push_back({trigger, c, Kind::Exit});
            }
            for (Collider* c : now) {
                bool stays = std::find(was.begin(), was.end(), c) != was.end();
                notices.push_back({trigger, c, stays ? Kind::Stay : Kind::Enter});
            }
            was = std::move(now);
        }
        return notices;
    }

    /// In the world and not about to leave it: a collider destroyed during the frame stays in
    /// the world until the frame ends, but is no longer met by anything.
    bool Present(const Collider* c) const { return byCollider.contains(c) && !c->IsDestroying(); }

    // Listeners may disable or destroy colliders: each notice checks both ends are still here.
    void Send(const Notice& notice) {
        // Both tables are indexed by `Kind`, so their order must be the same as the order of the
        // enum.
        static constexpr Event<Collider&> Collider::*kOwn[] = {
            &Collider::onTriggerEnter, &Collider::onTriggerStay, &Collider::onTriggerExit};
        static constexpr Event<Collider&> TriggerSource::*kRelayed[] = {
            &TriggerSource::OnEnter, &TriggerSource::OnStay, &TriggerSource::OnExit};
        auto alive = [&] { return Present(notice.trigger) && Present(notice.other); };
        if (!alive())
            return;
        (notice.trigger->*kOwn[int(notice.kind)]).Invoke(*notice.other);
        // The trigger's own listener may have removed either end, so this is checked again before
        // anything is relayed.
        if (!alive())
            return;
        for (TriggerSource* source :
             notice.trigger->GetGameObject().GetComponents<TriggerSource>()) {
            if (source->IsActiveAndEnabled() && alive())
                (source->*kRelayed[int(notice.kind)]).Invoke(*notice.other);
        }
    }

    void ApplyLayerMasks() {
        for (auto& [key, body] : bodies) {
            btBroadphaseProxy* proxy = body->object->getBroadphaseHandle();
            if (proxy == nullptr)
                continue;
            int layer = 0;
            // Finds the layer back from the group's single bit: group 8 shifted by 3 is 1, so the
            // layer is 3. The bit of layer 31 makes the group negative, which does not shift down
            // to 1, so the loop ends at 31 by its bound.
            while (layer < 31 && (proxy->m_collisionFilterGroup >> layer) != 1)
                ++layer;
            proxy->m_collisionFilterMask = int(layerMasks[layer]);
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        }
    }

    /// The part of `body` a ray hit first.
    static Collider* RayPart(Body& body, const btVector3& from, const btVector3& to) {
        if (body.parts.size() == 1)
            return body.parts.front()->collider;
        Collider* best = nullptr;
        // Above the largest fraction a hit can have, which is 1, so the first part that is hit is
        // taken.
        btScalar bestFraction = 2;
        btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        for (size_t i = 0; i < body.parts.size(); ++i) {
            btCollisionWorld::ClosestRayResultCallback closest(from, to);
            // The part is tested alone at its own world pose; the smallest fraction is the part
            // nearest to the ray's start.
            btCollisionWorld::rayTestSingle(start, end, body.object.get(),
                                            body.parts[i]->shape.get(), body.PartWorld(i), closest);
            if (closest.hasHit() && closest.m_closestHitFraction < bestFraction) {
                bestFraction = closest.m_closestHitFraction;
                best = body.parts[i]->collider;
            }
        }
        return best;
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>()), engine_(&engine) {
    // From here on `Current` finds this world through the engine.
    engine.Local<PhysicsWorldSlot>().world = this;
    // Ties the simulation to the engine's fixed step, with `dt` as the length of that step.
    fixedStep_ = engine.onFixedStep.Subscribe([this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared only while it names this world, so that a world registered later stays in place.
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
    for (auto& [key, body] : impl_->bodies)
        body->object->activate(true);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Both layers are checked before the table is touched, so a bad number throws and leaves it
    // unchanged.
    CheckedLayer(a);
    CheckedLayer(b);
    // Called for both directions: parting layers 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
    // `MovingPairsOnly` needs the two to agree.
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
    // The shift binds tighter than `&`, so this picks bit b of row a.
    return (impl_->layerMasks[CheckedLayer(a)] >> CheckedLayer(b) & 1u) != 0;
}

void PhysicsWorld::Step(float dt) {
    // Has to precede the simulation: kinematic bodies must be at their new places for Bullet to
    // derive their velocity and push what they meet.
    impl_->FollowTransforms(false);
    // With no substeps allowed, Bullet advances by exactly `dt` once and keeps no remainder for
    // later.
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->WriteTransforms();
    if (!impl_->triggers.empty()) {
        // Triggers carried by bodies that just moved, tested against bounds of this step's end.
        impl_->FollowTransforms(true);
        impl_->world.updateAabbs();
    }
    // The notices are complete before the first is sent, since a listener may enable or disable
    // colliders and so change the bodies and triggers they were gathered from.
    for (const Impl::Notice& notice : impl_->TriggerNotices())
        impl_->Send(notice);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, uint32_t layerMask) const {
    float length = glm::length(direction);
    // A zero direction cannot be normalized, and a ray without length hits nothing.
    if (length <= 1e-6f || maxDistance <= 0)
        return std::nullopt;
    struct SolidOnly : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            auto* body = static_cast<const Body*>(object->getUserPointer());
            // Triggers have no contact response, so rays pass through them, as they do through
            // bodies whose colliders are all being destroyed.
            return object->hasContactResponse() && !body->Destroying() &&
                   ClosestRayResultCallback::needsCollision(proxy);
        }
    };
    btVector3 from = ToBt(origin);
    // The direction's length does not matter; `maxDistance` alone sets how far the ray goes.
    btVector3 to = ToBt(origin + direction / length * maxDistance);
    SolidOnly callback(from, to);
    callback.m_collisionFilterGroup = int(kAllLayers);
    callback.m_collisionFilterMask = int(layerMask);
    impl_->world.rayTest(from, to, callback);
    if (!callback.hasHit())
        return std::nullopt;
    auto* body = static_cast<Body*>(callback.m_collisionObject->getUserPointer());
    RaycastHit hit;
    // Bullet names only the body, so the collider is looked up among its parts.
    hit.collider = Impl::RayPart(*body, from, to);
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld.normalized());
    // The fraction runs along the whole ray: 0.25 of a 20 m ray is 5 m.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layerMask) const {
    // A negative radius counts as 0. The sphere and the probe live on the stack and are not added
    // to the world.
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    // No rigidbody is left out, and unlike `Raycast` this reports triggers too.
    std::vector<Collider*> out = impl_->Touching(probe, nullptr);
    // Filters by the layer of each collider's own object, which can differ from the layer of the
    // body it is part of.
    std::erase_if(
        out, [&](Collider* c) { return (layerMask >> c->GetGameObject().GetLayer() & 1u) == 0; });
    return out;
}

void PhysicsWorld::Refresh(GameObject& object, const Component* leaving) {
    auto live = [&](const Component* c) {
        // `leaving` counts as gone whatever its own flags say, so `OnDisable` can pass the
        // component that is on its way out.
        return c != nullptr && c != leaving && c->IsActiveAndEnabled() && !c->IsDestroying();
    };
    auto liveBody = [&](GameObject& o) -> Rigidbody* {
        Rigidbody* rb = o.GetComponent<Rigidbody>();
        return live(rb) ? rb : nullptr;
    };
    std::vector<const Collider*> dropped;
    // A collider leaving a body's tree is not gathered again, but a trigger there is a body of
    // its own, which would stay behind.
    if (const auto* gone = dynamic_cast<const Collider*>(leaving))
        impl_->RemoveBodyOf(gone, dropped);
    Rigidbody* own = object.GetComponent<Rigidbody>();
    // The object's rigidbody is no longer live, so its body goes; the colliders it held are placed
    // anew below.
    if (own != nullptr && !live(own)) {
        if (auto it = impl_->byRigidbody.find(own); it != impl_->byRigidbody.end())
            impl_->RemoveBody(it->second, dropped);
    }
    GameObject* above = object.GetParent();
    // Finds the nearest ancestor with a live rigidbody, since that one would claim this object's
    // colliders.
    while (above != nullptr && liveBody(*above) == nullptr)
        above = above->GetParent();
    // The body above is rebuilt first. It lets go of colliders that now belong to this object's
    // own rigidbody, or takes in those that have lost theirs.
    if (above != nullptr)
        impl_->RebuildBody(*above, *liveBody(*above), live, liveBody, dropped);
    if (Rigidbody* rb = liveBody(object))
        impl_->RebuildBody(object, *rb, live, liveBody, dropped);
    else if (above == nullptr)
        impl_->RebuildStatic(object, own != nullptr, live, liveBody, dropped);
    // Joints come after the bodies, because a new joint can link only to bodies that are already
    // registered.
    impl_->SyncJoints(object, live);
    // Comes last, when it is clear which of the dropped colliders have joined a body again.
    impl_->Forget(dropped);
}

namespace {

void RefreshOwner(const Component& c, const Component* leaving) {
    // Without a world this does nothing, so components can be enabled in an engine that has no
    // physics.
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
void Collider::Refresh() {
    // A disabled collider has no body to rebuild; its fields are read when it is enabled.
    if (IsActiveAndEnabled())
        RefreshOwner(*this, nullptr);
}

std::optional<std::string> MeshNameCheck::operator()(const std::string& name) const {
    static constexpr std::string_view kNames[] = {"",         "Box",     "Sphere",
                                                  "Cylinder", "Capsule", "Plane"};
    if (std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames))
        return std::nullopt;
    // The name is cut to 64 characters, so that a very long one does not swell the message.
    return "'" + name.substr(0, 64) +
           "' is not a primitive mesh; use Box, Sphere, Cylinder, Capsule or Plane";
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    Refresh();
}

void MeshCollider::Awake() {
    // A mesh set earlier wins over the name. There is no refresh here, so the mesh is picked up
    // when the collider next joins the world.
    if (!mesh_ && !meshName.empty())
        mesh_ = Mesh::Primitive(meshName);
}

void Rigidbody::OnEnable() {
    RefreshOwner(*this, nullptr);
}
void Rigidbody::OnDisable() {
    RefreshOwner(*this, this);
}

std::optional<std::string> ConstraintsCheck::operator()(RigidbodyConstraints value) const {
    // Passes when no bit lies outside `FreezeAll`: 2 + 4 = 6 freezes positions x and y and is
    // accepted.
    if ((int32_t(value) & ~int32_t(RigidbodyConstraints::FreezeAll)) == 0)
        return std::nullopt;
    return "constraints " + std::to_string(int32_t(value)) +
           " hold unknown flags; combine 2, 4, 8 (position x, y, z) and 16, 32, 64 (rotation)";
}

namespace {

/// Sets a field read at join time and rebuilds the body if it is in the world.
template <typename V>
void SetAndRefresh(Rigidbody& body, V& field, V value) {
    field = value;
    // A disabled rigidbody only stores the value, which `Finish` reads once it is enabled and
    // dynamic.
    if (body.IsActiveAndEnabled())
        RefreshOwner(body, nullptr);
}

}  // namespace

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Needs a rebuild because mass, inertia and collision flags are chosen when the Bullet body is
    // made.
    SetAndRefresh(*this, isKinematic, kinematic);
}

void Rigidbody::SetUseGravity(bool use) {
    SetAndRefresh(*this, useGravity, use);
}

void Rigidbody::SetMass(float kg) {
    // Negative masses are stored as 0, and `Finish` then gives the simulated body its small
    // minimum.
    SetAndRefresh(*this, mass, std::max(kg, 0.0f));
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    // Stored first, so a kinematic or absent body gets the constraints when it is next built as
    // dynamic. A live one takes them without a rebuild, since Bullet's factors may change at any
    // time.
    constraints = value;
    if (btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this)) {
        ApplyConstraints(*body, value);
        body->activate(true);
    }
}

Vec3 Rigidbody::Velocity() const {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    // While the body is simulated Bullet holds the true value; `velocity_` is what was last set or
    // saved when the body was removed.
    return body != nullptr ? FromBt(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this)) {
        // Setting a velocity directly bypasses Bullet's factors, so frozen axes are zeroed here.
        body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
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
        // As with the linear velocity, frozen rotation axes are taken out by hand.
        body->setAngularVelocity(ToBt(velocity) * body->getAngularFactor());
        body->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    if (body == nullptr)
        return;
    // A force through the centre of mass has no lever arm and so causes no turning. That centre is
    // the Bullet body's origin, in the middle of the shapes, which need not be the object's
    // origin.
    AddForceAtPosition(force, FromBt(body->getCenterOfMassPosition()), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    if (body == nullptr)
        return;
    // Bullet takes the point of attack relative to the centre of mass.
    btVector3 arm = ToBt(position) - body->getCenterOfMassPosition();
    // Mass-free modes scale by the mass so that every body gets the same velocity change.
    btScalar mass = body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
    switch (mode) {
        case ForceMode::Force:
            // Forces build up until the next step and act over its length, while the impulses
            // below change the velocity at once.
            body->applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a
            // body of 2 kg is applied as a force of 6.
            body->applyForce(ToBt(force) * mass, arm);
            break;
        case ForceMode::Impulse:
            body->applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            body->applyImpulse(ToBt(force) * mass, arm);
            break;
    }
    // A sleeping body would not respond to the force.
    body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this);
    // A kinematic body, or one not in the world, does not count as sleeping.
    return body != nullptr && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = PhysicsWorld::Impl::DynamicOf(*this))
        body->activate(true);
}

bool CharacterJoint::IsLinked() const {
    PhysicsWorld::Impl* impl = PhysicsWorld::Impl::Of();
    if (impl == nullptr)
        return false;
    auto it = impl->joints.find(this);
    // A joint can be registered without a constraint while it waits for one of its bodies, so
    // finding the entry is not enough.
    return it != impl->joints.end() && it->second.constraint != nullptr;
}

void CharacterJoint::OnEnable() {
    RefreshOwner(*this, nullptr);
}
void CharacterJoint::OnDisable() {
    // Passing itself as leaving makes `SyncJoints` drop the constraint along with the frames it
    // had fixed.
    RefreshOwner(*this, this);
}

}  // namespace engine
