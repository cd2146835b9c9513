#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

/// Scene objects, their lifecycle and frame routines. The `Engine` drives its phases.
class World {
public:
    explicit World(const Time& time);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Time& GetTime() const { return time_; }

    /// Creates a live object at the root of the active scene, or under `parent`.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// Creates an object outside every scene; no lifecycle calls until `Attach`.
    std::unique_ptr<GameObject> CreateDetached(std::string name);
    /// Creates a child of an object of a detached tree (a template being built); no hook, no
    /// lifecycle calls.
    GameObject* CreateDetachedChild(GameObject& parent, std::string name);
    /// Moves a detached tree under `parent` (keeping its local pose) or to the root of `scene`
    /// (the active scene when null), after the instantiate hook ran on it.
    GameObject* Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene = nullptr);
    /// `Attach` for a tree its creator injected through its own container: the instantiate
    /// hook does not run, so no component is injected twice.
    GameObject* AttachInjected(std::unique_ptr<GameObject> root, Transform* parent,
                               Scene* scene = nullptr);

    /// Called on every detached tree just before `Attach` makes it live (dependency injection).
    void SetInstantiateHook(std::function<void(GameObject&)> hook) { hook_ = std::move(hook); }

    /// Deferred: the object (with its children) or component goes at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Destroys now, with OnDisable and OnDestroy.
    void DestroyImmediate(GameObject* object);

    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    /// The scene of objects that survive scene changes.
    Scene& PersistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject* object);
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    /// Place of `scene` in the loaded scenes, the persistent scene after them; a detached
    /// object's (null) after all.
    size_t SceneRank(const Scene* scene) const;
    /// Adds an empty loaded scene.
    Scene& AddScene(std::string name);
    /// Destroys the scene's objects (with callbacks) and removes it.
    void RemoveScene(Scene& scene);
    /// First object with that name among the roots of the loaded scenes, then their children.
    GameObject* Find(std::string_view name) const;
    /// Every component of type T on active objects of the loaded scenes.
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* scene : AllScenes()) {
            for (const auto& root : scene->Roots()) {
                auto found = root->GetComponentsInChildren<T>(includeInactive);
                out.insert(out.end(), found.begin(), found.end());
            }
        }
        return out;
    }
    template <typename T>
    T* FindFirst(bool includeInactive = false) const {
        for (Scene* scene : AllScenes()) {
            for (const auto& root : scene->Roots()) {
                if (T* found = root->GetComponentInChildren<T>(includeInactive))
                    return found;
            }
        }
        return nullptr;
    }

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutinesOf(const Component& owner);
    size_t RunningRoutineCount() const;

    // Frame phases, in the order the engine calls them.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrameRoutines();
    void ProcessDestroys();

    /// Objects alive in all scenes (for benchmarks and tests).
    size_t ObjectCount() const;

private:
    friend class GameObject;
    friend class Component;

    struct RoutineEntry;

    std::vector<Scene*> AllScenes() const;
    /// Hands a detached root to `parent`, else to `scene` (the active one when null).
    GameObject* Place(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene);
    static void CheckDetachedRoot(const GameObject* root);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);
    void MarkDestroying(GameObject& object);
    void RunList(int list, void (Component::*method)(), const char* callback);
    /// Runs a lifecycle callback; an exception is logged, never passed on.
    void Call(Component& c, void (Component::*method)(), const char* callback);
    /// OnDestroy once, and only for a component that was awoken.
    void CallOnDestroy(Component& c);
    void Compact();
    void RunRoutines(Routine::WaitKind phase);
    void StepRoutine(RoutineEntry& entry);
    bool WaitSatisfied(const RoutineEntry& entry, Routine::WaitKind phase) const;
    void DestroyNow(GameObject& object);

    const Time& time_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::function<void(GameObject&)> hook_;

    /// Per pass, the components that update first, then all others; each in the order they
    /// were enabled.
    std::vector<Component*> lists_[2][3];
    static int BucketOf(const Component& c);
    bool needsCompact_ = false;
    int iterating_ = 0;
    std::vector<Handle<Component>> startQueue_;
    std::deque<Handle<Object>> destroyQueue_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutineId_ = 0;
};

}  // namespace engine
