/*
 * Keeps an object's ownership, components and effective active state in step. RefreshActive
 * compares the newly computed state with the stored one, notifies the components through the
 * world, then descends to the children. DetachFromOwner hands back the unique_ptr held by the
 * parent or by the scene's root list. Changes to the component list after construction clear the
 * lookup cache, because it holds raw pointers.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition; no callbacks here.
    children_.clear();
    while (!components_.empty()) {
        // Cleared on each pass, since a component's destructor may call GetComponent and cache a
        // pointer to one that is popped next.
        lookups_.clear();
        components_.pop_back();
    }
    lookups_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActive();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, Component::Kind kind) {
    if (component == nullptr)
        throw std::invalid_argument("AddComponent of a null component");
    if (destroying_)
        throw std::logic_error("AddComponent on object being destroyed: " + GetName());
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->callbacks_ = kind.callbacks;
    raw->injector_ = kind.injector;
    components_.push_back(std::move(component));
    lookups_.clear();
    // On an inactive object the component waits; RefreshActive activates it when the object
    // becomes active.
    if (activeInHierarchy_)
        world_->Activate(*raw);
    return raw;
}

void GameObject::RefreshActive() {
    bool active = scene_ != nullptr && activeSelf_ && !destroying_ &&
                  (parent_ == nullptr || parent_->activeInHierarchy_);
    // Children depend on this state and not on activeSelf_, so an unchanged value ends the walk. A
    // child switched off itself stays off when its parent comes back.
    if (active == activeInHierarchy_)
        return;
    // Stored before the callbacks run, so they see the new state and the loop can notice a nested
    // flip.
    activeInHierarchy_ = active;
    Handle<GameObject> self(this);
    // A callback may destroy this object or flip its state again.
    for (size_t i = 0; self.IsAlive() && i < components_.size(); ++i) {
        Component& c = *components_[i];
        // A nested refresh has already notified the components of the opposite state; going on
        // would undo that for the rest.
        if (activeInHierarchy_ != active)
            break;
        if (active) {
            world_->Activate(c);
        } else {
            world_->StopRoutinesOf(c);
            world_->Deactivate(c);
        }
    }
    if (!self.IsAlive())
        return;
    // Callbacks may destroy or reparent children, so the walk uses handles and checks each one
    // again before descending.
    std::vector<Handle<GameObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.emplace_back(child.get());
    for (auto& child : children) {
        if (GameObject* c = child.Get(); c != nullptr && c->parent_ == this)
            c->RefreshActive();
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_)
        child->SetSceneRecursive(scene);
}

std::vector<size_t> GameObject::HierarchyOrder() const {
    std::vector<size_t> order;
    const GameObject* o = this;
    for (; o->parent_ != nullptr; o = o->parent_) {
        const auto& siblings = o->parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& p) { return p.get() == o; });
        order.push_back(static_cast<size_t>(it - siblings.begin()));
    }
    order.push_back(o->rootSlot_);
    order.push_back(world_->SceneRank(o->scene_));
    // Collected from the object upwards, then reversed: the second child of the root in slot 4 of
    // a scene ranked 0 gives {0, 4, 1}. Compared lexicographically, a parent sorts before its
    // descendants.
    std::reverse(order.begin(), order.end());
    return order;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    if (parent_ != nullptr)
        return parent_->children_;
    if (scene_ == nullptr)
        throw std::logic_error("Detached root has no siblings: " + GetName());
    return scene_->roots_.Compacted();
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    if (parent_ == nullptr && scene_ != nullptr)
        return scene_->roots_.Take(*this);
    auto& list = SiblingList();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it == list.end())
        throw std::logic_error("Object missing from its owner: " + GetName());
    // Moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

}  // namespace engine
