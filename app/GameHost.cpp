#include "app/GameHost.h"

#include <filesystem>

#include "app/Program.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/configs/RemoteConfigService.h"
#include "game/flow/GameStartedAwaiter.h"

namespace app {

GameHost::GameHost(HostOptions options) {
    RegisterProgram();
    corvane::configs::RemoteConfigService::SetDefaultUrl(options.configUrl);
    if (!options.dataFolder.empty()) {
        engine::Preferences::SetShared(std::make_unique<engine::Preferences>(
            std::filesystem::path(options.dataFolder) / "prefs.json"));
    }
    engine::EngineOptions engineOptions;
    if (options.manualClock)
        engineOptions.clock = std::make_unique<engine::ManualClock>();
    engineOptions.seed = options.seed;
    engineOptions.version = options.version;
    engineOptions.persistentDataPath = options.dataFolder;
    engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
    scenes_ = std::make_unique<engine::SceneManager>(*engine_);
    observer_ = engine_->beforeFrame.Subscribe([this] { Observe(); });
    engine::Log::Info("<color=green>Opening scene " + options.firstScene + "</color>");
    scenes_->LoadSceneAsync(options.firstScene, engine::LoadSceneMode::Single);
}

GameHost::~GameHost() {
    observer_.Reset();
    gameSceneLoadedLog_.Reset();
    scenes_.reset();
    engine_.reset();
    engine::Preferences::SetShared(nullptr);
}

engine::Container* GameHost::AppContainer() const {
    engine::SceneContext* context = engine::SceneContext::Current();
    return context != nullptr ? &context->GetContainer() : nullptr;
}

void GameHost::Observe() {
    if (gameSceneLoadedLog_.IsActive())
        return;
    engine::Container* container = AppContainer();
    if (container == nullptr || !container->IsBuilt())
        return;
    auto bus = container->TryResolve<engine::SignalBus>();
    if (!bus || !bus->IsDeclared(typeid(game::flow::GameSceneLoaded)))
        return;
    gameSceneLoadedLog_ =
        bus->Subscribe<game::flow::GameSceneLoaded>([this](const game::flow::GameSceneLoaded&) {
            gameSceneLoaded_ = true;
            engine::Log::Info("<color=green>Game scene loaded</color>");
        });
}

void GameHost::Step(double dt) {
    engine_->Advance(dt);
}

}  // namespace app
