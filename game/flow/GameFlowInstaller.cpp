/*
 * Wires the flow module into the container and fixes the order of the start-up commands.
 * InstallBindings binds the splash and the awaiter, declares GameSceneLoaded and chains ten steps
 * to StartApp. The splash is set up first, and it is removed only after the switch to the game
 * scene and the announcement of GameSceneLoaded. RegisterFlowComponents is a separate call that
 * maps type names to component classes.
 */
#include "game/flow/GameFlowInstaller.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/commands/BindSignalToCommand.h"
#include "framework/corvane/commands/SignalWrapper.h"
#include "framework/corvane/configs/ApplyFetchedConfigsCommand.h"
#include "framework/corvane/configs/InitConfigsFetchingCommand.h"
#include "framework/corvane/core/StartApp.h"
#include "framework/corvane/core/StartModulesCommand.h"
#include "framework/corvane/saves/StartProcessingSavesCommand.h"
#include "framework/corvane/saves/TryUnblockSavesCommand.h"
#include "framework/corvane/saves/WaitAndApplySaveCommand.h"
#include "game/flow/FlowViews.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/flow/SceneCommands.h"
#include "game/flow/Splash.h"

namespace game::flow {

namespace {
// Prepares nothing, since the flow's own start-up work runs in the commands bound to StartApp.
class FlowInitializer : public corvane::core::Initializer<FlowInitializer> {
public:
    void Prepare() override {}
};
}  // namespace

std::shared_ptr<corvane::core::IModuleInitializer> GameFlowInstaller::ModuleInitializer() {
    return std::make_shared<FlowInitializer>();
}

void GameFlowInstaller::InstallBindings() {
    engine::Container& container = GetContainer();
    // One shared instance is needed because InitSplashCommand stores the found view in it and
    // RemoveSplashCommand later uses that view.
    container.Bind<ISplash>().To<Splash>().AsSingle();
    // Binding the interfaces as well exposes it as IInitializable, and Initialize is where it
    // subscribes to GameSceneLoaded.
    container.BindInterfacesAndSelfTo<GameStartedAwaiter>().AsSingle();
    container.Resolve<engine::SignalBus>()->DeclareSignal<GameSceneLoaded>();

    // The start-up sequence. The configuration and save steps join here as their modules land.
    corvane::commands::BindSignalToCommand<corvane::core::StartApp>(container)
        .To<InitSplashCommand>()
        .To<corvane::configs::InitConfigsFetchingCommand>()
        .To<corvane::saves::StartProcessingSavesCommand>()
        .To<corvane::core::StartModulesCommand>()
        .To<corvane::configs::ApplyFetchedConfigsCommand>()
        .To<corvane::saves::WaitAndApplySaveCommand>()
        .To<corvane::saves::TryUnblockSavesCommand>()
        .To<SwitchToGameCommand>()
        .To<corvane::commands::SignalWrapper<GameSceneLoaded>>()
        .To<RemoveSplashCommand>();
}

void RegisterFlowComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<SimpleSplash>("SimpleSplash");
    registry.Register<FadingSplash>("FadingSplash");
    registry.Register<LoadingAnimation>("LoadingAnimation");
    registry.Register<BuildVersionView>("BuildVersionView");
    registry.Register<InitialSplash>("InitialSplash");
    registry.Register<GameSceneChecker>("GameSceneChecker");
}

}  // namespace game::flow
