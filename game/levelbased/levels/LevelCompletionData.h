#pragma once

#include <string>

#include "framework/corvane/saves/SaveComponent.h"

namespace game::levelbased {

/// What the tracking steps stamp on one level object; reset only with a new `Level`.
struct LevelCompletionData {
    /// Minimum date-time until the level starts.
    corvane::saves::DateTime LevelStartTimeStamp = corvane::saves::DateTime::min();
    corvane::saves::DateTime LevelEndTimeStamp = corvane::saves::DateTime::min();
    bool IsLevelCompleted = false;
    std::string LevelEndCondition = "Not assigned";

    /// Now minus the start stamp (the largest span while the level never started).
    corvane::saves::TimeSpan GetTimeFromStart() const;
    /// End minus start for a completed level; otherwise the time from the start until now.
    corvane::saves::TimeSpan GetDuration() const;
};

}  // namespace game::levelbased
