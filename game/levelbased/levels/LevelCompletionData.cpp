#include "game/levelbased/levels/LevelCompletionData.h"

namespace game::levelbased {
namespace {

using corvane::saves::DateTime;
using corvane::saves::TimeSpan;

/// `later - earlier`, saturated: the minimum date-time as a start is farther back than a span
/// can reach.
TimeSpan Between(DateTime earlier, DateTime later) {
    TimeSpan::rep span = 0;
    if (__builtin_sub_overflow(later.time_since_epoch().count(), earlier.time_since_epoch().count(),
                               &span))
        return later >= earlier ? TimeSpan::max() : TimeSpan::min();
    return TimeSpan(span);
}

}  // namespace

TimeSpan LevelCompletionData::GetTimeFromStart() const {
    return Between(LevelStartTimeStamp, corvane::saves::UtcNow());
}

TimeSpan LevelCompletionData::GetDuration() const {
    if (IsLevelCompleted)
        return Between(LevelStartTimeStamp, LevelEndTimeStamp);
    return GetTimeFromStart();
}

}  // namespace game::levelbased
