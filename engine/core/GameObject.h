#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

/// A scene object: a name, active flag, a `Transform` and components; owns its children.
/// Created through `World` (live in a scene) or detached (no scene, no lifecycle calls until
/// attached), which is how templates are built without ever being half-created.
class GameObject : public Object {
public:
    ~GameObject() override;

    World& GetWorld() const { return *world_; }
    Transform& GetTransform() const { return *transform_; }
    /// Null while detached.
    Scene* GetScene() const { return scene_; }
    GameObject* GetParent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself, every parent active, and in a scene.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }
    /// Where the object comes in hierarchy order: its scene's place among the loaded scenes
    /// (the persistent one last), its root's place in the scene, then each child's place down
    /// to it. Compare two to order objects; the numbers are ranks, not indices. Costs the
    /// depth times the sibling counts below the root, never the number of roots.
    std::vector<size_t> HierarchyOrder() const;
    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component), Component::KindOf<T>());
        return raw;
    }
    /// Adds a component built elsewhere (the template loader); `kind` from `KindOf`.
    Component* AddComponent(std::unique_ptr<Component> component, Component::Kind kind);

    /// The first component that is a `T`. Answers are remembered per type until the component
    /// list changes, so asking again costs a short search of the types asked for.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const TypeLookup& known : lookups_) {
            if (known.type == type)
                return static_cast<T*>(known.found);
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if ((found = dynamic_cast<T*>(c.get())) != nullptr)
                break;
        }
        lookups_.push_back({type, found});
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its parents upwards.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_)
                continue;
            if (T* found = o->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class RootList;

    /// A remembered `GetComponent` answer (null included). Two `type_info` objects for one type
    /// only cost a second entry.
    struct TypeLookup {
        const std::type_info* type;
        void* found;
    };

    GameObject(World& world, std::string name);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (const auto& child : children_)
            child->CollectInChildren(out, includeInactive);
    }
    /// Recomputes active-in-hierarchy here and below, running the lifecycle callbacks.
    void RefreshActive();
    void SetSceneRecursive(Scene* scene);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    std::unique_ptr<GameObject> DetachFromOwner();

    World* world_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// Cleared whenever `components_` changes.
    mutable std::vector<TypeLookup> lookups_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    /// Inside `World::DestroyNow` for this object or an ancestor.
    bool destroyRunning_ = false;
    int layer_ = 0;
    /// Position in the scene's root list while a root.
    size_t rootSlot_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
