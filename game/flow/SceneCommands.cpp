/*
 * Commands that switch scenes and drive the splash. The scene commands run their work as routines
 * on a provider, and those that must hold the sequence lock themselves until the routine calls
 * Unlock. The splash commands return a completed task without waiting.
 */
#include "game/flow/SceneCommands.h"

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/SceneManager.h"

namespace game::flow {

namespace {
engine::SceneManager& Scenes() {
    return engine::SceneManager::Get();
}
}  // namespace

void SwitchSceneCommand::ExecuteSync() {
    // The routine outlives this call, so it gets a shared pointer that keeps the command alive up
    // to Unlock.
    auto self = std::static_pointer_cast<SwitchSceneCommand>(shared_from_this());
    provider_->StartRoutine(Load(self));
    if (BlockExecution())
        Lock();
}

engine::Routine SwitchSceneCommand::Load(std::shared_ptr<SwitchSceneCommand> self) {
    // Names are collected before the first unload, as the set of loaded scenes changes while the
    // routine waits.
    std::vector<std::string> names;
    for (engine::Scene* scene : engine::Engine::Get().GetWorld().LoadedScenes())
        names.push_back(scene->GetName());
    for (const std::string& name : names) {
        // IsLoaded is asked again for each name because a scene may have gone during an earlier
        // wait. The target is not spared: switching to "Game" while it is loaded unloads it and
        // loads it afresh.
        if (name == "Loader" || name == "Splash" || !Scenes().IsLoaded(name))
            continue;
        co_await Scenes().UnloadSceneAsync(name);
    }
    std::string target = self->Scene();
    engine::AsyncOperation loading =
        Scenes().LoadSceneAsync(target, engine::LoadSceneMode::Additive);
    while (!loading.IsDone())
        co_await engine::WaitForSeconds{0.1};
    Scenes().SetActiveScene(target);
    self->Unlock();
}

void UnloadGameSceneCommand::ExecuteSync() {
    Lock();
    provider_->StartRoutine(
        Unload(std::static_pointer_cast<UnloadGameSceneCommand>(shared_from_this())));
}

engine::Routine UnloadGameSceneCommand::Unload(std::shared_ptr<UnloadGameSceneCommand> self) {
    co_await Scenes().UnloadSceneAsync("Game");
    self->Unlock();
}

engine::Task<void> InitSplashCommand::Execute() {
    splash_->Init();
    return engine::CompletedTask();
}

engine::Task<void> RemoveSplashCommand::Execute() {
    engine::CompletionSource<void> removed;
    splash_->Remove([removed]() mutable { removed.TrySetResult(); }, 0.9f);
    return engine::CompletedTask();
}

}  // namespace game::flow
