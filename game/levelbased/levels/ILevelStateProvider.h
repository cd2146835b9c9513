#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace game::levelbased {

/// One bit per state.
enum class LevelState : int32_t {
    None = 1,
    Preparing = 2,
    Prepared = 4,
    Started = 8,
    Completing = 16,
    Failing = 32,
    Completed = 64,
    Failed = 128,
};

inline bool IsEnding(LevelState state) {
    return state == LevelState::Failing || state == LevelState::Completing;
}
inline bool IsEnded(LevelState state) {
    return state == LevelState::Failed || state == LevelState::Completed;
}
/// "None", "Preparing", ...; "Unknown" for a value that is no single state.
inline const char* ToString(LevelState state) {
    switch (state) {
        case LevelState::None:
            return "None";
        case LevelState::Preparing:
            return "Preparing";
        case LevelState::Prepared:
            return "Prepared";
        case LevelState::Started:
            return "Started";
        case LevelState::Completing:
            return "Completing";
        case LevelState::Failing:
            return "Failing";
        case LevelState::Completed:
            return "Completed";
        case LevelState::Failed:
            return "Failed";
    }
    return "Unknown";
}

/// The phase of the level in progress.
class ILevelStateProvider {
public:
    virtual ~ILevelStateProvider() = default;
    virtual LevelState CurrentState() const = 0;
    /// (previous, current); raised only when the state changes.
    engine::Event<LevelState, LevelState> LevelStateChanged;
};

}  // namespace game::levelbased
