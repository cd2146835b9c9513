/*
 * Shows a level's area by loading a scene next to those already open. `Start` registers the parent
 * and notes its own scene as the one to return to; `SetLevel` then unloads the previous area
 * scene, loads the new one, activates it and looks up its `Area`. The two stored scene names link
 * these steps, so without `Start` a cleanup has no scene to reactivate.
 */
#include "game/levelbased/levels/SceneLevelParent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/SceneManager.h"
#include "game/levelbased/levels/Area.h"
#include "game/levelbased/levels/Level.h"

namespace game::levelbased {
namespace {

/// The first active `Area` among the roots (and their children) of the loaded scenes.
levelbased::Area* FindArea(engine::World& world) {
    // Searches all loaded scenes, not just the new one, so an `Area` in another scene can be found
    // first.
    for (engine::Scene* scene : world.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (auto* area = root->GetComponentInChildren<levelbased::Area>())
                return area;
        }
    }
    return nullptr;
}

}  // namespace

void SceneLevelParent::Start() {
    levelParents_->Registry(*this);
    if (engine::Scene* own = GetGameObject().GetScene())
        initialActiveScene = own->GetName();
}

engine::Task<void> SceneLevelParent::PreloadLevel(std::shared_ptr<Level>) {
    return engine::CompletedTask();
}

engine::Task<void> SceneLevelParent::SetLevel(std::shared_ptr<Level> level) {
    // The coroutine gets its own copy of the id and a handle to the parent, because it can outlive
    // both the level and this object.
    return Load(this, engine::Handle<SceneLevelParent>(this), level->Config->AreaId);
}

engine::Task<void> SceneLevelParent::Load(SceneLevelParent* self,
                                          engine::Handle<SceneLevelParent> alive,
                                          std::string areaId) {
    engine::Task<void> cleaning = self->TryCleanUp();
    co_await cleaning;
    engine::SceneManager& scenes = engine::SceneManager::Get();
    engine::Task<void> loading =
        engine::WaitUntilDone(scenes.LoadSceneAsync(areaId, engine::LoadSceneMode::Additive));
    co_await loading;
    // The parent may have been destroyed during the waits; `self` isn't touched between the start
    // of the cleanup and this check.
    if (!alive)
        co_return;
    self->sceneInstance = areaId;
    scenes.SetActiveScene(areaId);
    self->area_ = FindArea(self->GetGameObject().GetWorld());
}

engine::Task<void> SceneLevelParent::TryCleanUp() {
    // An area scene whose Area component is missing is unloaded too, or reloading it would fail.
    engine::SceneManager& scenes = engine::SceneManager::Get();
    // Cleared before the wait, so a second call during the unload finds nothing left to unload.
    const std::string unloaded = std::exchange(sceneInstance, {});
    area_.Reset();
    if (unloaded.empty() || !scenes.IsLoaded(unloaded))
        co_return;
    // Copied to a local because the parent may be gone after the wait; no member is read from
    // there on.
    const std::string initial = initialActiveScene;
    engine::Task<void> unloading = engine::WaitUntilDone(scenes.UnloadSceneAsync(unloaded));
    co_await unloading;
    if (!initial.empty() && scenes.IsLoaded(initial))
        scenes.SetActiveScene(initial);
}

}  // namespace game::levelbased
