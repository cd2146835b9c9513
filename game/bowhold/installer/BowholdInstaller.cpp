/*
 * Wires the battle into the dependency container and prepares what has to exist before play.
 * InstallBindings runs the Bind helpers, which tie interfaces to classes, load settings from
 * resources, declare signals and attach commands to the loaded game scene. ModuleInitializer hands
 * out a BowholdInitializer, which receives its services through Inject and uses them in Prepare.
 * Two helpers resolve the SignalBus while bindings are still being made, so the bus has to be
 * bound by a module installed earlier.
 */
#include "game/bowhold/installer/BowholdInstaller.h"

#include "engine/core/Engine.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/commands/BindSignalToCommand.h"
#include "framework/corvane/commands/FromResourceSettings.h"
#include "framework/corvane/commands/SignalWrapper.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "framework/corvane/core/NetworkReachability.h"
#include "framework/corvane/core/PauseTracker.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "game/bowhold/battleboosters/BoosterFactory.h"
#include "game/bowhold/battleboosters/BoosterSignals.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/EnemiesAutoAimer.h"
#include "game/bowhold/battlefield/LevelViewProvider.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/boosters/BoostersProvider.h"
#include "game/bowhold/cameras/CamerasSettings.h"
#include "game/bowhold/cameras/CastleSectionsObserver.h"
#include "game/bowhold/cameras/GameCamerasController.h"
#include "game/bowhold/castle/CastleBuildingAnimations.h"
#include "game/bowhold/castle/CastleStructureSettings.h"
#include "game/bowhold/castle/CastleUpgraders.h"
#include "game/bowhold/coins/EnemyKillReward.h"
#include "game/bowhold/coins/LevelCoinsProvider.h"
#include "game/bowhold/environment/EnvironmentSettingsCommands.h"
#include "game/bowhold/hud/LevelPointProvider.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/installer/InjectingTemplateFactory.h"
#include "game/bowhold/obstacles/ObstaclePresetFactory.h"
#include "game/bowhold/obstacles/ObstaclesPresetProvider.h"
#include "game/bowhold/shooting/PlayerInput.h"
#include "game/bowhold/shop/ItemFactory.h"
#include "game/bowhold/shop/ItemPriceProvider.h"
#include "game/bowhold/shop/PrepareShopCommand.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/shop/ShopSettings.h"
#include "game/bowhold/shop/ShopSignals.h"
#include "game/bowhold/shop/ShopTab.h"
#include "game/bowhold/shop/ShopViewFactories.h"
#include "game/bowhold/sounds/BowholdGameSounds.h"
#include "game/bowhold/sounds/BowholdSoundSettings.h"
#include "game/bowhold/sounds/GameSoundEvents.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/tutorials/TutorialHand.h"
#include "game/bowhold/units/UnitFactory.h"
#include "game/bowhold/units/UnitProvider.h"
#include "game/bowhold/weapons/ArrowFactory.h"
#include "game/bowhold/weapons/ArrowProvider.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/bowhold/weapons/TrajectorySettings.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"
#include "gameplay/talvo/environment/EnvironmentSettingsStorage.h"

namespace game::bowhold {

namespace {

using corvane::commands::FromResourceSettings;

/// Registers the coin with the money factory and adds the game's debug options.
class BowholdInitializer : public corvane::core::Initializer<BowholdInitializer> {
public:
    // The debug options are optional: without them options_ stays null and Prepare skips the debug
    // entries. The other two are plain dependencies, and Prepare dereferences moneyFactory_
    // unchecked, so injection has to come first.
    void Inject(engine::Optional<corvane::core::DebugOptions> options,
                std::shared_ptr<ShootSettings> shootSettings,
                std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory) {
        options_ = std::move(options.value);
        shootSettings_ = std::move(shootSettings);
        moneyFactory_ = std::move(moneyFactory);
    }

    void Prepare() override {
        // Stands outside the options check because the coin is needed whether or not debug options
        // exist.
        moneyFactory_->Register<Coin>();
        // The aiming joystick joins the injected services with the player's input.
        if (options_)
            AddDebugOptions(*options_);
    }

private:
    // The two toggles pass nullptr where the two values pass a setter, so switching a toggle calls
    // nothing from here. The values act at once through their lambdas.
    void AddDebugOptions(corvane::core::DebugOptions& options) {
        // The panels read their flags from the options once the debug panels exist.
        options.AddToggle("Visible FPS panel", false, nullptr);
        options.AddToggle("Visible device info panel", false, nullptr);
        // The setter captures its own shared_ptr instead of `this`, so it keeps the settings alive
        // and stays valid after the initializer is gone.
        options.AddValue("Shoot strength coeff", 1.0f, 1.0f, 50.0f,
                         [settings = shootSettings_](float value) { settings->strength = value; });
        // Writes the engine-wide time scale, the same field that GamePause saves, zeroes and
        // restores.
        options.AddValue("Time Scale 10x", 1.0f, 0.0f, 10.0f,
                         [](float value) { engine::Engine::Get().GetTime().timeScale = value; });
    }

    std::shared_ptr<corvane::core::DebugOptions> options_;
    std::shared_ptr<ShootSettings> shootSettings_;
    std::shared_ptr<corvane::currencies::MoneyFactory> moneyFactory_;
};

// Declares the battle's own signals on the bus, among them the LevelProgressChanged that
// GameProgressBar subscribes to. The shop's signals are declared in BindShop instead.
void BindSignals(engine::Container& c) {
    auto bus = c.Resolve<engine::SignalBus>();
    bus->DeclareSignal<LevelProgressChanged>();
    bus->DeclareSignal<PreviewEnded>();
    bus->DeclareSignal<BoosterUsed>();
    bus->DeclareSignal<EnemyDied>();
}

void BindSounds(engine::Container& c) {
    c.BindInterfacesAndSelfTo<BowholdGameSounds>().AsSingle();
    FromResourceSettings(c.Bind<BowholdSoundSettings>());
    // Bound by its interfaces only, unlike BowholdGameSounds above, which can also be requested by
    // its class.
    c.BindInterfacesTo<GameSoundEvents>().AsSingle();
}

// Binds the services of a running battle, mostly as one shared instance behind an interface. It
// also ties GameSceneLoaded to three commands, listed in the order shop preparation, saving the
// environment settings, and the wrapper for SwitchingToHome. Keep that order when adding a step,
// as it is the sequence that leads from the loaded scene to the first level.
void BindBattle(engine::Container& c) {
    c.Bind<ILevelViewProvider>().To<LevelViewProvider>().AsSingle();
    c.Bind<GameCamerasControllerProvider>().AsSingle();
    // Consumers depend on the interface, as ShootParametersView does with IPlayerInput, so the
    // class itself is not bound.
    c.BindInterfacesTo<PlayerInput>().AsSingle();
    c.Bind<IUnitFactory>().To<UnitFactory>().AsSingle();
    c.Bind<IObstaclePresetFactory>().To<ObstaclePresetFactory>().AsSingle();
    c.Bind<IBoosterFactory>().To<BoosterFactory>().AsSingle();
    c.Bind<IArrowFactory>().To<ArrowFactory>().AsSingle();
    c.Bind<TargetsProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<talvo::environment::EnvironmentSettingsStorage>().AsSingle();
    c.BindInterfacesTo<EnemiesAutoAimer>().AsSingle();
    // The FPS and device panels' visibility controllers join here with the debug panels.
    corvane::commands::BindSignalToCommand<flow::GameSceneLoaded>(c)
        .To<PrepareShopCommand>()
        .To<SaveEnvironmentSettingsCommand>()
        .To<corvane::commands::SignalWrapper<levelbased::SwitchingToHome>>();
    c.BindInterfacesAndSelfTo<ArrowsTypeProvider>().AsSingle();
}

// Binds the shop's services, stores and view factories. BindSettings calls this, not
// InstallBindings.
void BindShop(engine::Container& c) {
    c.Bind<IItemPriceProvider>().To<ItemPriceProvider>().AsSingle();
    c.Bind<IItemFactory>().To<ItemFactory>().AsSingle();
    // Takes effect immediately on the resolved bus, while the lines around it only record
    // bindings.
    DeclareShopSignals(*c.Resolve<engine::SignalBus>());
    c.Bind<IShop>().To<Shop>().AsSingle();
    c.Bind<UiBlocker>().AsSingle();
    c.Bind<ShopTabStore>().AsSingle();
    // This type and ShopIconSettings are both read from "Settings/Shop", so the path is spelled
    // out for each.
    FromResourceSettings(c.Bind<ShopTemplateSettings>(), "Settings/Shop");
    FromResourceSettings(c.Bind<ShopIconSettings>(), "Settings/Shop");
    c.Bind<ShopGroupFactory>().AsSingle();
    c.Bind<ShopTabFactory>().AsSingle();
    c.Bind<ShopItemFactory>().AsSingle();
    // The interface and the class both belong to the level-based code; this module only supplies
    // the binding between them.
    c.Bind<levelbased::IBoosterSelection>().To<levelbased::BoostersSelection>().AsSingle();
}

// Covers more than settings: besides the resource-backed types it binds the battlefield director,
// the whole shop, the boosters and the castle upgraders. A FromResourceSettings line takes its
// object from a resource, whereas an AsSingle line binds an ordinary service.
void BindSettings(engine::Container& c) {
    // Bound under its own class as well as its interfaces, because BowholdInitializer asks for
    // ShootSettings itself.
    FromResourceSettings(c.BindInterfacesAndSelfTo<ShootSettings>());
    FromResourceSettings(c.BindInterfacesAndSelfTo<TrajectorySettings>());
    c.BindInterfacesAndSelfTo<EnemyKillReward>().AsSingle();
    c.Bind<ILevelCoinsProvider>().To<LevelCoinsProvider>().AsSingle();
    // No path is passed: the asset is "Settings/LevelPointProvider", named after the type. Types
    // that live in an asset of another name pass the path, as the castle settings do below.
    FromResourceSettings(c.Bind<LevelPointProvider>());
    FromResourceSettings(c.Bind<UnitProvider>());
    FromResourceSettings(c.Bind<ArrowProvider>());
    FromResourceSettings(c.Bind<BoosterIconProvider>());
    FromResourceSettings(c.Bind<ObstaclesPresetProvider>());
    // The tutorial hand's provider joins here with the tutorials.
    FromResourceSettings(c.BindInterfacesAndSelfTo<CamerasSettings>());
    c.BindInterfacesAndSelfTo<BattlefieldDirector>().AsSingle();
    BindShop(c);
    c.BindInterfacesAndSelfTo<BoostersProvider>().AsSingle();
    c.Bind<TutorialHandProvider>().AsSingle();
    // Both castle types share the one asset "Settings/Castle", so moving it means changing two
    // lines.
    FromResourceSettings(c.BindInterfacesAndSelfTo<CastleStructureSettings>(), "Settings/Castle");
    FromResourceSettings(c.BindInterfacesAndSelfTo<CastleBuildingAnimations>(), "Settings/Castle");
    c.BindInterfacesAndSelfTo<CastleSectionsUpgrader>().AsSingle();
    c.BindInterfacesAndSelfTo<CastleUnitsUpgrader>().AsSingle();
    c.BindInterfacesAndSelfTo<CastleSectionsObserver>().AsSingle();
}

}  // namespace

// Each call makes a fresh initializer with empty members; it is usable only after Inject has
// filled them.
std::shared_ptr<corvane::core::IModuleInitializer> BowholdInstaller::ModuleInitializer() {
    return std::make_shared<BowholdInitializer>();
}

void BowholdInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    // The name is an alias for the class in corvane::core, so this binds the framework's own
    // factory, not a game-specific subclass.
    c.BindInterfacesAndSelfTo<InjectingTemplateFactory>().AsSingle();
    // Placed ahead of the services so that the battle signals are already declared when the
    // bindings that use the bus are made.
    BindSignals(c);
    BindSounds(c);
    c.BindInterfacesAndSelfTo<corvane::core::PauseTracker>().AsSingle();
    c.Bind<corvane::core::INetworkReachability>()
        .To<corvane::core::InterfaceReachability>()
        .AsSingle();
    BindBattle(c);
    // Also brings in the shop, through the nested BindShop call.
    BindSettings(c);
}

}  // namespace game::bowhold
