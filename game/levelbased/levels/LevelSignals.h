#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"

namespace engine {
class SignalBus;
}

namespace game::levelbased {

struct Level;

/// Reached through `LevelCompleting`, `LevelFailing` and `LevelRestarting` fired with interfaces.
struct ILevelEnding {};
/// Reached through `LevelCompleted` and `LevelFailed` fired with interfaces.
struct ILevelEnded {};

/// Back to the home screen: prepares the current level and opens the home window.
struct SwitchingToHome {};
/// Puts the content of `level` in place.
struct PrepareLevel {
    std::shared_ptr<Level> level;
};
/// The content of `level` is in place.
struct LevelReadyToStart {
    std::shared_ptr<Level> level;
};
/// The home window closes: the battle is about to begin.
struct SwitchingToGame {};
/// Prepares the current level and goes on to the battle without the home window.
struct SkippingHome {};
struct LevelStarted {};
/// Every enemy is dead.
struct LevelCompleting : ILevelEnding {
    using Interfaces = engine::InterfaceList<ILevelEnding>;
};
/// The castle fell.
struct LevelFailing : ILevelEnding {
    using Interfaces = engine::InterfaceList<ILevelEnding>;
};
/// The player left the result window of a won level.
struct LevelCompleted : ILevelEnded {
    using Interfaces = engine::InterfaceList<ILevelEnded>;
};
/// The player left the result window of a lost level.
struct LevelFailed : ILevelEnded {
    using Interfaces = engine::InterfaceList<ILevelEnded>;
};
/// Plays the current level again at once (debug tools).
struct LevelRestarting : ILevelEnding {
    using Interfaces = engine::InterfaceList<ILevelEnding>;
};
/// The revive path before a failure; nothing in the game fires it.
struct ProcessFail {};
struct SendLevelStartedAnalytics {};
struct SendLevelCompletedAnalytics {};
struct SendLevelFailedAnalytics {};

/// Declares every level signal on `bus`, in the order the level flow binds them.
void DeclareLevelSignals(engine::SignalBus& bus);

}  // namespace game::levelbased
