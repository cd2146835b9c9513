/*
 * Introduces the signal types of the level flow to the bus passed in; it keeps no state and
 * neither fires nor subscribes to anything.
 */
#include "game/levelbased/levels/LevelSignals.h"

#include "engine/di/SignalBus.h"

namespace game::levelbased {

void DeclareLevelSignals(engine::SignalBus& bus) {
    bus.DeclareSignal<SwitchingToHome>();
    bus.DeclareSignalWithInterfaces<PrepareLevel>();
    bus.DeclareSignal<LevelReadyToStart>();
    bus.DeclareSignal<SkippingHome>();
    bus.DeclareSignal<SwitchingToGame>();
    bus.DeclareSignal<LevelStarted>();
    bus.DeclareSignal<LevelCompleting>();
    bus.DeclareSignal<LevelCompleted>();
    bus.DeclareSignal<ProcessFail>();
    bus.DeclareSignal<LevelRestarting>();
    bus.DeclareSignal<LevelFailing>();
    bus.DeclareSignal<LevelFailed>();
    // The interface types are declared as signals themselves, so a subscriber can listen for an
    // ending without naming the concrete signal.
    bus.DeclareSignal<ILevelEnding>();
    bus.DeclareSignal<ILevelEnded>();
    bus.DeclareSignal<SendLevelStartedAnalytics>();
    bus.DeclareSignal<SendLevelFailedAnalytics>();
    bus.DeclareSignal<SendLevelCompletedAnalytics>();
}

}  // namespace game::levelbased
