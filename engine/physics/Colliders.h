#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"

namespace engine {

class Mesh;

/// A shape of its object for collisions, triggers and queries, scaled by the object's world
/// scale when it joins the world. The enabled solid colliders of an object with a `Rigidbody`
/// and of its descendants without one of their own make that body's shape; every other collider
/// (triggers, colliders with no body above them) stays where its transform puts it.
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
    /// Rebuilds this collider's part of the simulation after a field changed.
    void Refresh();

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

/// The names `MeshCollider::meshName` accepts: empty (no mesh) or a primitive mesh.
struct MeshNameCheck {
    std::optional<std::string> operator()(const std::string& name) const;
};

/// A shape made of a mesh's triangles. Static and kinematic bodies use the triangles as they
/// are; a dynamic body needs `convex`, which wraps the vertices in their convex hull (a
/// non-convex mesh on a dynamic body is hulled anyway, with a warning). With no mesh it is
/// no shape.
class MeshCollider : public Collider {
public:
    /// Default false.
    bool convex = false;
    /// Template form: a primitive mesh name ("Box", "Sphere", ...), resolved on Awake unless a
    /// mesh was set in code first.
    std::string meshName;

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    /// Takes effect at once: a collider in the world is rebuilt with the new mesh.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeCollider(f);
        f.Field("convex", &MeshCollider::convex);
        f.Field("mesh", &MeshCollider::meshName, MeshNameCheck{});
    }

private:
    std::shared_ptr<const Mesh> mesh_;
};

/// Relays the trigger notices of the trigger colliders on its object while it is enabled:
/// another collider entered, stayed in or left one of them (once per physics step each).
class TriggerSource : public Component {
public:
    Event<Collider&> OnEnter;
    Event<Collider&> OnStay;
    Event<Collider&> OnExit;

    template <typename F>
    static void Describe(F&) {}
};

}  // namespace engine
