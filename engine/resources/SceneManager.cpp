/*
 * Queues scene loads and unloads and carries them out in call order on a later frame. A request is
 * checked against the state the queue will leave behind, and a load also builds its objects
 * detached at once, so these errors reach the caller and only the change to the world waits. The
 * beforeFrame subscription then takes the entries stamped with an earlier frame and completes
 * their operations one by one.
 */
#include "engine/resources/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

namespace {
SceneManager* gSceneManager = nullptr;
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    if (gSceneManager != nullptr)
        throw std::logic_error("Only one SceneManager may exist at a time");
    beforeFrame_ = engine.beforeFrame.Subscribe([this] { RunPending(); });
    // Set last: if subscribing throws, the destructor does not run, and a pointer set earlier
    // would be left dangling.
    gSceneManager = this;
}

SceneManager::~SceneManager() {
    gSceneManager = nullptr;
}

SceneManager& SceneManager::Get() {
    if (gSceneManager == nullptr)
        throw std::logic_error("No SceneManager exists");
    return *gSceneManager;
}

SceneManager* SceneManager::TryGet() {
    return gSceneManager;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive && WillBeLoaded(name)) {
        throw SceneError("Scene '" + std::string(name) + "' is already loaded");
    }
    // Reading and building come before the queue is touched, so a throw here leaves the pending
    // operations as they were.
    std::shared_ptr<const Template> scene = Resources::LoadScene(name);
    Pending pending;
    pending.mode = mode;
    pending.name = std::string(name);
    pending.roots = scene->Build(engine_.GetWorld());
    pending.frame = engine_.GetTime().frameCount;
    pending_.push_back(std::move(pending));
    return pending_.back().operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!WillBeLoaded(name))
        throw SceneError("Scene '" + std::string(name) + "' is not loaded");
    Pending pending;
    pending.load = false;
    pending.name = std::string(name);
    pending.frame = engine_.GetTime().frameCount;
    pending_.push_back(std::move(pending));
    return pending_.back().operation;
}

Scene* SceneManager::GetActiveScene() const {
    return engine_.GetWorld().ActiveScene();
}

void SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr)
        throw SceneError("Scene '" + std::string(name) + "' is not loaded");
    engine_.GetWorld().SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    return engine_.GetWorld().FindScene(name);
}

// Replays the queue on top of the current state without running it. With A loaded and a Single
// load of B queued, A gives false and B gives true; an unload of B queued after that turns B to
// false as well.
bool SceneManager::WillBeLoaded(std::string_view name) const {
    bool loaded = IsLoaded(name);
    for (const Pending& p : pending_) {
        if (p.load && p.mode == LoadSceneMode::Single) {
            loaded = p.name == name;
        } else if (p.name == name) {
            loaded = p.load;
        }
    }
    return loaded;
}

void SceneManager::RunPending() {
    // Operations queued in this frame (by what the earlier ones woke) wait for the next one.
    const int64_t frame = engine_.GetTime().frameCount;
    while (!pending_.empty() && pending_.front().frame < frame) {
        // Taken off the queue before it runs, so an operation that throws is not tried again on
        // the next frame.
        Pending pending = std::move(pending_.front());
        pending_.pop_front();
        if (pending.load) {
            Load(pending);
        } else {
            Unload(pending);
        }
        pending.operation.Complete();
    }
}

void SceneManager::Load(Pending& pending) {
    World& world = engine_.GetWorld();
    if (pending.mode == LoadSceneMode::Single) {
        // Names are copied first because RemoveScene changes the set of loaded scenes; looking
        // each one up again skips a scene that is already gone by its turn.
        std::vector<std::string> names;
        for (Scene* scene : world.LoadedScenes())
            names.push_back(scene->GetName());
        for (const std::string& name : names) {
            if (Scene* scene = world.FindScene(name))
                world.RemoveScene(*scene);
        }
    }
    Scene& scene = world.AddScene(pending.name);
    // The scene becomes active before its roots are attached, so Awake and OnEnable of the new
    // objects already see it as the active one.
    if (pending.mode == LoadSceneMode::Single || world.ActiveScene() == nullptr) {
        world.SetActiveScene(&scene);
    }
    for (auto& root : pending.roots)
        world.Attach(std::move(root), nullptr, &scene);
}

void SceneManager::Unload(const Pending& pending) {
    World& world = engine_.GetWorld();
    // A scene that has gone since the request was queued is skipped, and RunPending still
    // completes the operation.
    if (Scene* scene = world.FindScene(pending.name))
        world.RemoveScene(*scene);
}

}  // namespace engine
