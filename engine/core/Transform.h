#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Position, rotation and scale of a `GameObject` relative to its parent. Every object has
/// exactly one, created with it; the hierarchy itself is owned by the objects.
class Transform : public Component {
public:
    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);

    Vec3 Position() const;
    Quat Rotation() const;
    /// World scale ignoring skew from rotated, non-uniformly scaled parents.
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    /// Local to world.
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }
    /// Turns +z towards `target` (world point).
    void LookAt(const Vec3& target, const Vec3& up = kUp);
    void Translate(const Vec3& delta) { SetPosition(Position() + delta); }

    Transform* GetParent() const;
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
    /// Null parent makes the object a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    /// Index among its siblings (children of its parent, or roots of its scene).
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True when `ancestor` is this transform or one of its parents.
    bool IsChildOf(const Transform* ancestor) const;
    /// First descendant (depth first) with that name, or null.
    Transform* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void Refresh() const;

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    mutable Mat4 world_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace engine
