/*
 * Stores a local pose and derives the world pose from it on demand. Local setters mark the
 * transform and its descendants dirty, and the next world read refreshes the ancestors first and
 * caches the result. World setters convert through the parent and end in the local setters.
 * Hierarchy calls move owning pointers between child lists and scene roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    // mat4_cast yields a pure rotation only for a unit quaternion.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // Stopping here is sound because everything below a dirty transform is dirty too: refreshing a
    // child refreshes its parents first, and re-parenting marks the moved subtree.
    if (dirty_)
        return;
    dirty_ = true;
    for (const auto& child : GetGameObject().children_)
        child->GetTransform().MarkDirty();
}

void Transform::Refresh() const {
    if (!dirty_)
        return;
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (1,0,0), the local point (1,0,0) lands at (3,0,0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    if (Transform* parent = GetParent()) {
        world_ = parent->WorldMatrix() * local;
        worldRotation_ = glm::normalize(parent->Rotation() * localRotation_);
        // Multiplied per axis, apart from the matrix: 2 under a parent of 3 gives 6.
        worldScale_ = parent->LossyScale() * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

Vec3 Transform::Position() const {
    return Vec3(WorldMatrix()[3]);
}

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

Vec3 Transform::LossyScale() const {
    Refresh();
    return worldScale_;
}

const Mat4& Transform::WorldMatrix() const {
    Refresh();
    return world_;
}

void Transform::SetPosition(const Vec3& p) {
    Transform* parent = GetParent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    Transform* parent = GetParent();
    // Solves world = parent * local for the local rotation.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(WorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 direction = target - Position();
    // A target closer than 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    SetRotation(LookRotation(direction, up));
}

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject().parent_;
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (parent == GetParent())
        return;
    // Tested before anything is detached, so a throw leaves the tree unchanged. Parenting to
    // itself is caught too, as IsChildOf counts the transform itself.
    if (parent != nullptr && parent->IsChildOf(this)) {
        throw std::logic_error("Cannot parent " + self.GetName() + " under its own descendant");
    }
    Scene* scene = self.scene_;
    if (parent == nullptr && scene == nullptr) {
        throw std::logic_error("Cannot unparent a detached object: " + self.GetName());
    }
    // The world pose must be read while the old parent still supplies it.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    std::unique_ptr<GameObject> owned = self.DetachFromOwner();
    if (parent != nullptr) {
        GameObject& p = parent->GetGameObject();
        p.children_.push_back(std::move(owned));
        self.parent_ = &p;
        if (self.scene_ != p.scene_)
            self.SetSceneRecursive(p.scene_);
    } else {
        scene->roots_.Add(std::move(owned));
    }
    // The reads above left a cache computed under the old parent.
    MarkDirty();
    if (worldPositionStays) {
        Vec3 parentScale = parent != nullptr ? parent->LossyScale() : Vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        // World scale 6 under a parent scale of 2 becomes local 3; a zero parent axis gives 0
        // instead of a division by zero.
        localScale_ = Vec3(safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                           safeDiv(scale.z, parentScale.z));
        SetRotation(rotation);
        SetPosition(position);
    }
    self.RefreshActive();
}

size_t Transform::ChildCount() const {
    return GetGameObject().children_.size();
}

Transform* Transform::GetChild(size_t index) const {
    const auto& children = GetGameObject().children_;
    if (index >= children.size())
        throw std::out_of_range("GetChild index out of range");
    return &children[index]->GetTransform();
}

size_t Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    auto& list = self.SiblingList();
    if (self.parent_ == nullptr)
        return self.rootSlot_;  // the list was just compacted, so the slot is the index
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &GetGameObject())
            return i;
    }
    throw std::logic_error("Object missing from its owner");
}

void Transform::SetSiblingIndex(size_t index) {
    auto& list = GetGameObject().SiblingList();
    size_t from = GetSiblingIndex();
    // Too large an index means last. The index counts places after removal: moving A of A,B,C,D to
    // 2 gives B,C,A,D.
    index = std::min(index, list.size() - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    GameObject& self = GetGameObject();
    // Only roots store their position, so child lists need no renumbering.
    if (self.parent_ == nullptr && self.scene_ != nullptr)
        self.scene_->roots_.Renumber();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(GetGameObject().SiblingList().size() - 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->GetParent()) {
        if (t == ancestor)
            return true;
    }
    return false;
}

// Searches a child's whole subtree before its next sibling; the transform itself is not tested.
Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : GetGameObject().children_) {
        if (child->GetName() == name)
            return &child->GetTransform();
        if (Transform* found = child->GetTransform().Find(name))
            return found;
    }
    return nullptr;
}

}  // namespace engine
