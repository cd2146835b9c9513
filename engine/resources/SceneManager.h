#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Subscription.h"

namespace engine {

class Engine;
class GameObject;
class Scene;

enum class LoadSceneMode {
    /// Every other loaded scene is removed (the DontDestroyOnLoad scene stays); the new scene
    /// becomes the active one.
    Single,
    /// Added beside the loaded scenes; becomes active only when no scene is.
    Additive,
};

/// A scene operation that cannot be done in the current state (already loaded, not loaded).
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loads and unloads scenes by name from "Scenes/<name>" (docs/formats.md). Operations run in
/// call order at the start of a later frame (`Engine::beforeFrame`) and their `AsyncOperation`
/// is done from then on; one queued while the queue runs waits for the next frame. An error
/// thrown by the instantiate hook leaves the frame and that operation never completes (errors
/// of Awake and OnEnable are logged by the world). Main thread only.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The live scene manager (one at a time, like the engine); `Get` throws when none exists.
    static SceneManager& Get();
    static SceneManager* TryGet();

    /// Reads and builds the scene's objects now (a missing or malformed file throws
    /// `ResourceError` here and nothing is created); the next frame adds the scene and attaches
    /// them (instantiate hook, then Awake and OnEnable). Additive loading of a scene that is
    /// loaded, or will be once the queued operations ran, throws `SceneError`; Single loading
    /// of it replaces it.
    AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    /// Destroys the scene's objects and removes it in the next frame. Throws `SceneError` when
    /// the scene is not loaded, or will not be once the queued operations ran.
    AsyncOperation UnloadSceneAsync(std::string_view name);

    /// Null when no scene is active.
    Scene* GetActiveScene() const;
    /// Throws `SceneError` when `name` is not loaded.
    void SetActiveScene(std::string_view name);
    /// A loaded scene, or null.
    Scene* GetSceneByName(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return GetSceneByName(name) != nullptr; }
    size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        bool load = true;
        LoadSceneMode mode = LoadSceneMode::Additive;
        std::string name;
        std::vector<std::unique_ptr<GameObject>> roots;
        AsyncOperation operation;
        int64_t frame = 0;
    };

    void RunPending();
    void Load(Pending& pending);
    void Unload(const Pending& pending);
    /// Loaded after every queued operation ran.
    bool WillBeLoaded(std::string_view name) const;

    Engine& engine_;
    std::deque<Pending> pending_;
    Subscription beforeFrame_;
};

}  // namespace engine
