/*
 * Owns the scenes and drives objects through creation, per-frame callbacks, routines and
 * destruction. Enabled components sit in one list per callback kind, and a pass calls those
 * already started by RunStarts. Routines are stacks of coroutines, resumed by the pass whose phase
 * meets their current wait. Destroy only marks and queues, while ProcessDestroys later runs the
 * last callbacks and releases memory. Lists that may be in use are flagged or nulled first and
 * shrunk afterwards, so callbacks can change the world while it iterates.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kFixed = 0;
constexpr int kUpdate = 1;
constexpr int kLate = 2;
// Entry i is the callback bit of list i, so the order must match the three indexes above, which
// also index a component's slot_.
constexpr uint8_t kListBits[3] = {Component::kFixedUpdate, Component::kUpdate,
                                  Component::kLateUpdate};

}  // namespace

// One started routine. The stack holds the outermost coroutine at the bottom and the one now
// waiting or running on top; the entry owns all these frames.
struct World::RoutineEntry {
    uint64_t id = 0;
    Handle<Component> owner;
    std::vector<Routine::Handle> stack;
    bool running = false;
    bool stopped = false;

    ~RoutineEntry() {
        // Nested coroutines go before the ones that wait for them.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            it->destroy();
        // Balances the increment in StartRoutine; an owner that died earlier has no count left to
        // correct.
        if (Component* c = owner.Get())
            --c->routineCount_;
    }
    Routine::promise_type& Top() { return stack.back().promise(); }
};

World::World(const Time& time)
    : time_(time), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // This scene stays out of scenes_, so FindScene and LoadedScenes do not report it.
    persistent_->loaded_ = true;
    active_ = &AddScene("Default");
}

World::~World() {
    // Coroutine frames are destroyed while the objects their locals may refer to still exist.
    routines_.clear();
    // Objects go without callbacks: the program is ending.
    for (auto& scene : scenes_)
        scene->roots_.Clear();
    persistent_->roots_.Clear();
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    GameObject* raw = Place(CreateDetached(std::move(name)), parent, nullptr);
    raw->RefreshActive();
    return raw;
}

// A parent takes precedence over `scene`, and with neither the active scene is used. Activation is
// left to the caller, which must call RefreshActive afterwards.
GameObject* World::Place(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene) {
    GameObject* raw = root.get();
    if (parent != nullptr) {
        GameObject& p = parent->GetGameObject();
        raw->parent_ = &p;
        p.children_.push_back(std::move(root));
        raw->SetSceneRecursive(p.scene_);
        return raw;
    }
    Scene* target = scene != nullptr ? scene : active_;
    // The active scene can be null after SetActiveScene(nullptr) or once the last scene is
    // removed.
    if (target == nullptr)
        throw std::logic_error("No scene to put " + raw->GetName() + " in");
    target->roots_.Add(std::move(root));
    raw->SetSceneRecursive(target);
    return raw;
}

std::unique_ptr<GameObject> World::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
}

GameObject* World::CreateDetachedChild(GameObject& parent, std::string name) {
    // The child gets neither a scene nor an active state here; both come when the root of the
    // detached tree is attached.
    if (parent.scene_ != nullptr) {
        throw std::logic_error("CreateDetachedChild under a live object: " + parent.GetName());
    }
    auto child = CreateDetached(std::move(name));
    GameObject* raw = child.get();
    raw->parent_ = &parent;
    parent.children_.push_back(std::move(child));
    return raw;
}

GameObject* World::Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene) {
    CheckDetachedRoot(root.get());
    // The hook sees the tree before it joins a scene and before its active state is refreshed.
    if (hook_)
        hook_(*root);
    return AttachInjected(std::move(root), parent, scene);
}

void World::CheckDetachedRoot(const GameObject* root) {
    if (root == nullptr)
        throw std::invalid_argument("Attach of a null object");
    if (root->scene_ != nullptr || root->parent_ != nullptr) {
        throw std::logic_error("Attach of an object that is not a detached root: " +
                               root->GetName());
    }
}

GameObject* World::AttachInjected(std::unique_ptr<GameObject> root, Transform* parent,
                                  Scene* scene) {
    CheckDetachedRoot(root.get());
    GameObject* raw = Place(std::move(root), parent, scene);
    // A world pose read while the tree was detached was cached without the new parent.
    raw->GetTransform().MarkDirty();
    raw->RefreshActive();
    return raw;
}

// Logs whatever a callback throws, so one failing component does not end the pass for the others.
void World::Call(Component& c, void (Component::*method)(), const char* callback) {
    try {
        (c.*method)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + callback + " of '" + c.gameObject_->GetName() +
                   "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + callback + " of '" + c.gameObject_->GetName() +
                   "': unknown error");
    }
}

void World::Activate(Component& c) {
    Handle<Component> alive(&c);
    if (!c.awoken_) {
        // Set before the call, so a nested activation from inside Awake cannot run it twice.
        c.awoken_ = true;
        Call(c, &Component::Awake, "Awake");
        // Awake may have destroyed the component or deactivated its object, so the handle is
        // checked before the component is touched again.
        if (!alive.IsAlive() || !c.gameObject_->ActiveInHierarchy())
            return;
    }
    if (c.enabled_ && !c.enabledCalled_ && !c.destroying_) {
        // The flag pairs OnEnable with OnDisable: Deactivate does nothing without it. Registering
        // before the callback lets OnEnable disable the component again and find its slots to
        // clear.
        c.enabledCalled_ = true;
        Register(c);
        Call(c, &Component::OnEnable, "OnEnable");
    }
}

void World::Deactivate(Component& c) {
    if (!c.enabledCalled_)
        return;
    c.enabledCalled_ = false;
    Unregister(c);
    Call(c, &Component::OnDisable, "OnDisable");
}

void World::CallOnDestroy(Component& c) {
    // A component that never had Awake gets no OnDestroy, and the flag limits it to one call.
    if (!c.awoken_ || c.destroyCalled_)
        return;
    c.destroyCalled_ = true;
    Call(c, &Component::OnDestroy, "OnDestroy");
}

// Bucket 0 runs completely before bucket 1 in a pass. The kFirst bit must not change while a
// component is registered, because Unregister works out the bucket again.
int World::BucketOf(const Component& c) {
    return (c.callbacks_ & Component::kFirst) != 0 ? 0 : 1;
}

void World::Register(Component& c) {
    auto& lists = lists_[BucketOf(c)];
    for (int list = 0; list < 3; ++list) {
        // A slot of -1 means not listed, so registering twice adds no second entry.
        if ((c.callbacks_ & kListBits[list]) != 0 && c.slot_[list] < 0) {
            c.slot_[list] = static_cast<int32_t>(lists[list].size());
            lists[list].push_back(&c);
        }
    }
    // Disabling and enabling again before the first Start must not queue the component twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void World::Unregister(Component& c) {
    for (int list = 0; list < 3; ++list) {
        if (c.slot_[list] >= 0) {
            // Nulling the entry instead of erasing it keeps the indexes of a pass in progress
            // valid.
            lists_[BucketOf(c)][list][static_cast<size_t>(c.slot_[list])] = nullptr;
            c.slot_[list] = -1;
            needsCompact_ = true;
        }
    }
}

void World::Compact() {
    // Passes can nest, so entries may move only when the outermost one has ended.
    if (!needsCompact_ || iterating_ > 0)
        return;
    for (auto& lists : lists_) {
        for (int list = 0; list < 3; ++list) {
            auto& entries = lists[list];
            std::erase(entries, nullptr);
            // After [A, null, B] shrinks to [A, B], B's slot must change from 2 to 1, or a later
            // Unregister would clear the wrong entry.
            for (size_t i = 0; i < entries.size(); ++i)
                entries[i]->slot_[list] = static_cast<int32_t>(i);
        }
    }
    needsCompact_ = false;
}

void World::RunStarts() {
    // Components queued while starting (created in Start) start in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (c == nullptr)
            continue;
        // Cleared before the checks, so a component skipped because it is disabled now can be
        // queued again by Register when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || c->destroying_ || !c->enabledCalled_)
            continue;
        c->started_ = true;
        Call(*c, &Component::Start, "Start");
    }
    startQueue_.clear();
}

void World::RunList(int list, void (Component::*method)(), const char* callback) {
    // Holds off Compact, so the lists can only grow during the pass and indexes below the counts
    // stay valid.
    ++iterating_;
    // Counts are taken first: a component enabled during the pass is not called in it.
    const size_t counts[2] = {lists_[0][list].size(), lists_[1][list].size()};
    for (int bucket = 0; bucket < 2; ++bucket) {
        for (size_t i = 0; i < counts[bucket]; ++i) {
            Component* c = lists_[bucket][list][i];
            // Null marks a component that left the list; one not yet started waits until RunStarts
            // has handled it.
            if (c != nullptr && c->started_)
                Call(*c, method, callback);
        }
    }
    --iterating_;
    Compact();
}

void World::RunFixedUpdate() {
    RunList(kFixed, &Component::FixedUpdate, "FixedUpdate");
    RunRoutines(Routine::WaitKind::FixedUpdate);
}

void World::RunUpdate() {
    RunList(kUpdate, &Component::Update, "Update");
    // Routines resume after the components' own callbacks, so they see the results of this frame's
    // Update.
    RunRoutines(Routine::WaitKind::NextFrame);
}

void World::RunLateUpdate() {
    RunList(kLate, &Component::LateUpdate, "LateUpdate");
}

void World::RunEndOfFrameRoutines() {
    RunRoutines(Routine::WaitKind::EndOfFrame);
}

// Ends per-frame calls and routines for the whole subtree at once, while OnDisable and OnDestroy
// wait for DestroyNow.
void World::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (const auto& c : object.components_) {
        c->destroying_ = true;
        Unregister(*c);
        StopRoutinesOf(*c);
    }
    for (const auto& child : object.children_)
        MarkDestroying(*child);
}

void World::Destroy(GameObject* object) {
    if (object == nullptr || object->destroying_)
        return;
    MarkDestroying(*object);
    // Only the top object is queued; its descendants are released with it.
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (component == nullptr || component->destroying_)
        return;
    if (dynamic_cast<Transform*>(component) != nullptr) {
        throw std::logic_error("A Transform cannot be destroyed; destroy its object instead");
    }
    component->destroying_ = true;
    Unregister(*component);
    StopRoutinesOf(*component);
    destroyQueue_.emplace_back(component);
}

void World::DestroyNow(GameObject& object) {
    // A destroy asked for from the callbacks of this one is already under way.
    if (object.destroyRunning_)
        return;
    Handle<GameObject> self(&object);
    // Callbacks first (while the tree is intact), then release.
    std::vector<Handle<Component>> components;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        o->destroyRunning_ = true;
        for (const auto& c : o->components_)
            components.emplace_back(c.get());
        // Pushed in reverse so they pop in child order: for children A and B, the object comes
        // first, then A with its subtree, then B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    // Every OnDisable in the subtree runs before the first OnDestroy.
    for (auto& h : components) {
        if (Component* c = h.Get()) {
            c->destroying_ = true;
            Deactivate(*c);
        }
    }
    for (auto& h : components) {
        if (Component* c = h.Get())
            CallOnDestroy(*c);
    }
    if (GameObject* o = self.Get()) {
        o->activeInHierarchy_ = false;
        // Dropping the returned pointer deletes the object and its subtree. A detached object has
        // no owner list and is left to whoever holds it.
        if (o->parent_ != nullptr || o->scene_ != nullptr)
            o->DetachFromOwner();
    }
}

void World::DestroyImmediate(GameObject* object) {
    // Tests destroyRunning_ and not destroying_, so an object already queued by Destroy can still
    // be destroyed at once; its queued handle then reads null.
    if (object == nullptr || object->destroyRunning_)
        return;
    MarkDestroying(*object);
    DestroyNow(*object);
}

void World::ProcessDestroys() {
    // Objects queued by callbacks during this loop are handled in the same call.
    while (!destroyQueue_.empty()) {
        Handle<Object> target = destroyQueue_.front();
        destroyQueue_.pop_front();
        Object* raw = target.Get();
        if (raw == nullptr)
            continue;
        if (auto* object = dynamic_cast<GameObject*>(raw)) {
            DestroyNow(*object);
            continue;
        }
        // The queue is filled by the two Destroy overloads, so what is not a GameObject is a
        // Component.
        auto* component = static_cast<Component*>(raw);
        Handle<Component> alive(component);
        Deactivate(*component);
        if (alive.IsAlive())
            CallOnDestroy(*component);
        // Either callback may have deleted the component, for example by destroying its object
        // immediately.
        if (!alive.IsAlive())
            continue;
        GameObject& owner = *component->gameObject_;
        auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                               [&](const auto& p) { return p.get() == component; });
        if (it == owner.components_.end())
            continue;
        // Out of the list (and its lookups) before its destructor runs.
        std::unique_ptr<Component> doomed = std::move(*it);
        owner.components_.erase(it);
        owner.lookups_.clear();
    }
    Compact();
}

void World::SetActiveScene(Scene* scene) {
    if (scene != nullptr && !scene->loaded_)
        throw std::logic_error("Cannot activate a scene that is not loaded");
    active_ = scene;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr)
        return;
    // Only roots belong to a scene's list, so the whole tree around the object moves.
    while (object->parent_ != nullptr)
        object = object->parent_;
    if (object->scene_ == persistent_.get())
        return;
    if (object->scene_ == nullptr)
        throw std::logic_error("DontDestroyOnLoad of a detached object");
    auto owned = object->DetachFromOwner();
    persistent_->roots_.Add(std::move(owned));
    object->SetSceneRecursive(persistent_.get());
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name_ == name)
            return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& scene : scenes_)
        out.push_back(scene.get());
    return out;
}

// Loaded scenes rank by load order, then the persistent one, then anything else: with two loaded
// scenes the ranks are 0, 1, 2 and 3.
size_t World::SceneRank(const Scene* scene) const {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].get() == scene)
            return i;
    }
    return scene == persistent_.get() ? scenes_.size() : scenes_.size() + 1;
}

std::vector<Scene*> World::AllScenes() const {
    std::vector<Scene*> out = LoadedScenes();
    out.push_back(persistent_.get());
    return out;
}

Scene& World::AddScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    scenes_.back()->loaded_ = true;
    return *scenes_.back();
}

void World::RemoveScene(Scene& scene) {
    if (&scene == persistent_.get())
        throw std::logic_error("The persistent scene cannot be removed");
    // Cleared first, so callbacks run by the destruction below cannot make this scene active.
    scene.loaded_ = false;
    while (GameObject* last = scene.roots_.back())
        DestroyImmediate(last);
    if (active_ == &scene)
        active_ = nullptr;
    // This deletes the scene, so `scene` must not be used afterwards.
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    // The oldest remaining scene takes over; with none left, placing an object without a parent or
    // scene throws.
    if (active_ == nullptr && !scenes_.empty())
        active_ = scenes_.front().get();
}

// Roots of all scenes are compared before any descendant, so a root in a later scene wins over a
// nested object in an earlier one.
GameObject* World::Find(std::string_view name) const {
    for (Scene* scene : AllScenes()) {
        for (const auto& root : scene->roots_) {
            if (root->GetName() == name)
                return root.get();
        }
    }
    for (Scene* scene : AllScenes()) {
        for (const auto& root : scene->roots_) {
            if (Transform* found = root->GetTransform().Find(name))
                return &found->GetGameObject();
        }
    }
    return nullptr;
}

// Inactive objects count as well; detached trees do not, since the walk starts from scene roots.
size_t World::ObjectCount() const {
    size_t count = 0;
    std::vector<const GameObject*> stack;
    for (Scene* scene : AllScenes()) {
        for (const auto& root : scene->roots_)
            stack.push_back(root.get());
    }
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& child : o->children_)
            stack.push_back(child.get());
    }
    return count;
}

// Runs the routine up to its first wait before returning, so a short one may already be finished
// when the caller gets its handle.
RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.IsValid())
        throw std::invalid_argument("StartRoutine of an empty routine");
    if (!owner.gameObject_->ActiveInHierarchy()) {
        throw std::logic_error("Routine couldn't be started because the object '" +
                               owner.gameObject_->GetName() + "' is inactive");
    }
    if (owner.destroying_) {
        throw std::logic_error("Routine couldn't be started because the object '" +
                               owner.gameObject_->GetName() + "' is being destroyed");
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++nextRoutineId_;
    entry->owner = Handle<Component>(&owner);
    ++owner.routineCount_;
    entry->stack.push_back(routine.Release());
    // Stays valid if the routine starts others, since growing routines_ moves the owning pointers
    // and not the entries.
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    StepRoutine(*raw);
    return RoutineHandle(raw->id);
}

// Only sets a flag, which lets a routine stop itself; its frames are destroyed when RunRoutines
// erases the entry.
void World::StopRoutine(const RoutineHandle& handle) {
    for (auto& entry : routines_) {
        if (entry->id == handle.Id())
            entry->stopped = true;
    }
}

void World::StopRoutinesOf(const Component& owner) {
    if (owner.routineCount_ == 0)
        return;
    for (auto& entry : routines_) {
        if (entry->owner.Get() == &owner)
            entry->stopped = true;
    }
}

size_t World::RunningRoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const auto& e) { return !e->stopped; });
}

// Resumes the top coroutine until one reaches a real wait or the stack runs empty. If a parent
// awaits a child, the child is pushed and run; when it finishes, it is popped and the parent
// continues in the same step.
void World::StepRoutine(RoutineEntry& entry) {
    using Kind = Routine::WaitKind;
    entry.running = true;
    while (!entry.stopped && !entry.stack.empty()) {
        Routine::Handle top = entry.stack.back();
        top.resume();
        auto& promise = top.promise();
        if (promise.kind == Kind::Done) {
            // Copied out first because the promise is destroyed with its frame.
            std::exception_ptr error = promise.error;
            entry.stack.pop_back();
            top.destroy();
            if (error) {
                Log::Error("Frame routine failed: " + DescribeError(error));
                // An error in a nested coroutine ends the whole routine; the parents are not
                // resumed.
                entry.stopped = true;
            }
            continue;  // resume the parent at once
        }
        if (promise.kind == Kind::Nested) {
            // The stack takes over the child's frame and leaves the parent's promise without it.
            entry.stack.push_back(std::exchange(promise.nested, {}));
            continue;  // run the child up to its first wait now
        }
        promise.armedFrame = time_.frameCount;
        // `until` holds a duration up to here and a deadline afterwards: a wait of 2 begun at game
        // time 10 ends at 12.
        if (promise.kind == Kind::Seconds)
            promise.until += time_.time;
        if (promise.kind == Kind::RealSeconds)
            promise.until += time_.unscaledTime;
        break;
    }
    entry.running = false;
    if (entry.stack.empty())
        entry.stopped = true;
}

bool World::WaitSatisfied(const RoutineEntry& entry, Routine::WaitKind phase) const {
    using Kind = Routine::WaitKind;
    const auto& promise = entry.stack.back().promise();
    // A wait begun in this frame cannot end in the same frame's update phase. End-of-frame and
    // fixed-step waits are exempt and may end in the frame they began.
    if (phase == Kind::NextFrame && promise.armedFrame == time_.frameCount)
        return false;
    switch (promise.kind) {
        case Kind::NextFrame:
        case Kind::EndOfFrame:
        case Kind::FixedUpdate:
            return promise.kind == phase;
        case Kind::Seconds:
            // The margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0 and
            // should still end a wait of 1.
            return phase == Kind::NextFrame && time_.time + 1e-9 >= promise.until;
        case Kind::RealSeconds:
            return phase == Kind::NextFrame && time_.unscaledTime + 1e-9 >= promise.until;
        case Kind::Until:
            // The condition is evaluated only in the update phase, so it is not polled in fixed
            // steps or at the end of the frame.
            return phase == Kind::NextFrame && promise.condition();
        default:
            return false;
    }
}

void World::RunRoutines(Routine::WaitKind phase) {
    // Routines started during this pass wait for the next one; the list may grow meanwhile.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& entry = *routines_[i];
        // A running entry is further up the call stack, and a coroutine that is not suspended must
        // not be resumed.
        if (entry.stopped || entry.running || entry.stack.empty())
            continue;
        Component* owner = entry.owner.Get();
        if (owner == nullptr || owner->destroying_) {
            entry.stopped = true;
            continue;
        }
        // Also covers the user's condition, which may throw inside WaitSatisfied.
        try {
            if (WaitSatisfied(entry, phase))
                StepRoutine(entry);
        } catch (...) {
            Log::Error("Frame routine failed: " + DescribeError(std::current_exception()));
            entry.stopped = true;
        }
    }
    // An entry stopped while it runs is kept, as StepRoutine still uses it; a later pass erases
    // it.
    std::erase_if(routines_, [](const auto& e) { return e->stopped && !e->running; });
}

}  // namespace engine
