/*
 * Wires the level loop: it binds the level services, then attaches to each signal the list of
 * steps that runs when it fires. Control passes from one list to the next through signals.
 * SwitchingToHome prepares a level and opens the home window, SwitchingToGame sets up the castle
 * target, and LevelStarted runs the preview and hands over control. An ending shows its result
 * window, and LevelCompleted or LevelFailed leads back to SwitchingToHome. The order of steps
 * within a list matters, since later steps use what earlier ones put in place.
 */
#include "game/levelbased/installer/LevelBasedInstaller.h"

#include "engine/di/SignalBus.h"
#include "framework/corvane/commands/BindSignalToCommand.h"
#include "framework/corvane/commands/SignalWrapper.h"
#include "framework/corvane/core/WaitFrameCommand.h"
#include "framework/corvane/ui/WindowCommands.h"
#include "framework/vexmoor/input/HotKeyDebug.h"
#include "game/bowhold/battlefield/BattleCommands.h"
#include "game/bowhold/battlefield/DestroyCastleAnimationCommand.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/cameras/CameraCommands.h"
#include "game/bowhold/cameras/CastleSectionsObserver.h"
#include "game/bowhold/coins/CoinCommands.h"
#include "game/bowhold/environment/EnvironmentSettingsCommands.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/offers/TryGiveLevelBoostersCommand.h"
#include "game/bowhold/offers/TryOpenChooseBoosterWindow.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/weapons/ResetArrowTypeCommand.h"
#include "game/levelbased/installer/BattleLevelCommands.h"
#include "game/levelbased/installer/LevelHotKeys.h"
#include "game/levelbased/levels/AttemptProvider.h"
#include "game/levelbased/levels/LevelBuilder.h"
#include "game/levelbased/levels/LevelCommands.h"
#include "game/levelbased/levels/LevelConfigProvider.h"
#include "game/levelbased/levels/LevelOrderProvider.h"
#include "game/levelbased/levels/LevelProvider.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/levels/LevelStateTracker.h"
#include "game/levelbased/levels/TemplateAreaFactory.h"
#include "game/levelbased/levels/TemplateLevelsValidator.h"
#include "game/levelbased/levels/TimeCounter.h"
#include "game/levelbased/levels/TimeCounterController.h"
#include "game/levelbased/levels/TrackingCommands.h"
#include "game/levelbased/revive/ReviveController.h"
#include "game/levelbased/revive/TryReviveCommand.h"
#include "game/levelbased/windows/GameWindow.h"
#include "game/levelbased/windows/HomeWindow.h"
#include "game/levelbased/windows/ResultWindows.h"

namespace game::levelbased {

namespace {

using corvane::commands::BindSignalToCommand;
using corvane::commands::SignalWrapper;
using corvane::core::WaitFrameCommand;
using corvane::ui::CloseWindowCommand;
using corvane::ui::WindowCreationWrapper;

// Registers the debug hot keys that fail, complete or restart a level. Inject has to run before
// Prepare, which dereferences the stored service without a check.
class LevelBasedInitializer : public corvane::core::Initializer<LevelBasedInitializer> {
public:
    void Inject(std::shared_ptr<vexmoor::input::IHotKeyDebug> hotKeys) {
        hotKeys_ = std::move(hotKeys);
    }
    void Prepare() override {
        hotKeys_->RegisterAction(std::make_shared<LevelFailAction>());
        hotKeys_->RegisterAction(std::make_shared<LevelCompleteAction>());
        hotKeys_->RegisterAction(std::make_shared<LevelRestartAction>());
    }

private:
    std::shared_ptr<vexmoor::input::IHotKeyDebug> hotKeys_;
};

// AsSingle services are shared by everyone who resolves them. BindInterfacesTo makes a class
// reachable through its interfaces alone, while BindInterfacesAndSelfTo also lets it be resolved
// by its own type.
void BindLevelModel(engine::Container& c) {
    c.Bind<ILevelBuilder>().To<LevelBuilder>().AsSingle();
    c.Bind<LevelParentProvider>().AsSingle();
    c.BindInterfacesTo<LevelProvider>().AsSingle();
    c.Bind<ILevelOrderProvider>().To<LevelOrderProvider>().AsSingle();
    c.Bind<ILevelConfigProvider>().To<LevelConfigProvider>().AsSingle();
    c.Bind<ILevelsValidator>().To<TemplateLevelsValidator>().AsSingle();
    c.BindInterfacesAndSelfTo<AttemptProvider>().AsSingle();
    c.BindInterfacesTo<LevelStateTracker>().AsSingle();
    c.BindInterfacesTo<TimeCounterController>().AsSingle();
    // Transient, unlike its neighbours: each resolve gives a counter of its own, so two users do
    // not share elapsed time.
    c.Bind<ITimeCounter>().To<TimeCounter>().AsTransient();
    c.BindInterfacesAndSelfTo<TemplateAreaFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<ReviveController>().AsSingle();
}

void BindPreparation(engine::Container& c) {
    // Input goes off before the level is rebuilt. Among the lists here, only LevelStarted turns it
    // on again, as its last step.
    BindSignalToCommand<SwitchingToHome>(c)
        .To<bowhold::DisableInputCommand>()
        .To<PrepareCurrentLevelCommand>()
        .To<WaitFrameCommand>()
        .To<WindowCreationWrapper<HomeWindow>>();
    // The castle is built before the units, and the old targets are dropped in between. The
    // castle's own target is added later, under SwitchingToGame; dropping targets after that point
    // would lose it.
    BindSignalToCommand<PrepareLevel>(c)
        .To<LoadLevelCommand>()
        .To<bowhold::PrepareLevelViewCommand>()
        .To<bowhold::LoadEnvironmentSettingsCommand>()
        .To<InitCastleCommand>()
        .To<bowhold::SwitchToHomeCamera>()
        .To<InitializeTargetProviderCommand>()
        .To<bowhold::ResetArrowTypeCommand>()
        .To<CreateUnitsCommand>();
    // Awaited by the preparing step and followed by the state tracker; no steps of its own.
    BindSignalToCommand<LevelReadyToStart>(c);
    // Same preparation as SwitchingToHome, but it goes straight on to SwitchingToGame instead of
    // opening the home window.
    BindSignalToCommand<SkippingHome>(c)
        .To<PrepareCurrentLevelCommand>()
        .To<SignalWrapper<SwitchingToGame>>();
    BindSignalToCommand<SwitchingToGame>(c)
        .To<WaitFrameCommand>()
        .To<ProvideCastleTargetCommand>()
        .To<bowhold::TryOpenChooseBoosterWindow>();
}

void BindBattle(engine::Container& c) {
    // StartLevelCommand waits until the preview is over and the game camera is chosen. Input is
    // enabled last, so the player cannot act during the preview.
    BindSignalToCommand<LevelStarted>(c)
        .To<TrackLevelStartingCommand>()
        .To<SignalWrapper<SendLevelStartedAnalytics>>()
        .To<WindowCreationWrapper<GameWindow>>()
        .To<bowhold::SwitchToPreviewCamera>()
        .To<WaitPreviewCommand>()
        .To<bowhold::SwitchToGameCamera>()
        .To<bowhold::StartLevelCommand>()
        .To<SignalWrapper<bowhold::PreviewEnded>>()
        .To<bowhold::EnableInputCommand>();
}

void BindEnding(engine::Container& c) {
    // This list alone holds MoveToNextLevelCommand, so a completed level advances the order before
    // the result window opens and the next SwitchingToHome prepares the following level.
    BindSignalToCommand<LevelCompleting>(c)
        .To<TrackLevelCompletionCommand>()
        .To<SignalWrapper<SendLevelCompletedAnalytics>>()
        .To<bowhold::AddBasicCompletedLevelCoinsCommand>()
        .To<MoveToNextLevelCommand>()
        .To<bowhold::TryGiveLevelBoostersCommand>()
        .To<WaitAfterLevelCompletingCommand>()
        .To<bowhold::DisableInputCommand>()
        .To<CloseWindowCommand<GameWindow>>()
        .To<WindowCreationWrapper<LevelCompletedWindow>>();
    BindSignalToCommand<LevelCompleted>(c).To<SignalWrapper<SwitchingToHome>>();
    // A lost battle can be saved here: LevelFailing, with its tracking, analytics and coins, fires
    // only if the list gets past the revive step.
    BindSignalToCommand<ProcessFail>(c)
        .To<TryReviveCommand>()  // a revive cancels the failure
        .To<SignalWrapper<LevelFailing>>();
    // Has no step that moves to the next level, so the return through LevelFailed and
    // SwitchingToHome prepares the same level again.
    BindSignalToCommand<LevelFailing>(c)
        .To<TrackLevelFailingCommand>()
        .To<SignalWrapper<SendLevelFailedAnalytics>>()
        .To<bowhold::DestroyCastleAnimationCommand>()
        .To<bowhold::AddBasicFailedLevelCoinsCommand>()
        .To<WaitAfterLevelFailingCommand>()
        .To<bowhold::DisableInputCommand>()
        .To<CloseWindowCommand<GameWindow>>()
        .To<WindowCreationWrapper<LevelFailedWindow>>();
    BindSignalToCommand<LevelFailed>(c).To<SignalWrapper<SwitchingToHome>>();
    // Bound to an interface instead of one concrete signal, so the endings announced through it
    // share these steps and need not repeat the camera switch in their own lists.
    BindSignalToCommand<ILevelEnding>(c)
        .To<bowhold::DisableInputCommand>()
        .To<bowhold::SwitchToEndCamera>()
        .To<CloseWindowCommand<GameWindow>>();
    BindSignalToCommand<ILevelEnded>(c).To<bowhold::ShiftBackpackContentToWalletCommand>();
    // A restart bypasses the ending lists above: no result window opens and no basic level coins
    // are added. SkippingHome then prepares the level and enters the game, for which it needs no
    // home window.
    BindSignalToCommand<LevelRestarting>(c)
        .To<WaitFrameCommand>()
        .To<SignalWrapper<SkippingHome>>();
}

}  // namespace

// The initializer is created without its hot key service, which arrives later through Inject.
std::shared_ptr<corvane::core::IModuleInitializer> LevelBasedInstaller::ModuleInitializer() {
    return std::make_shared<LevelBasedInitializer>();
}

void LevelBasedInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    BindLevelModel(c);
    // The signals are declared before the three calls below attach steps to them; a new signal
    // used in those lists has to be declared by this point too.
    DeclareLevelSignals(*c.Resolve<engine::SignalBus>());
    BindPreparation(c);
    BindBattle(c);
    BindEnding(c);
}

}  // namespace game::levelbased
