/*
 * Writes the start, end and outcome of a level into the CompletionData of whichever level the
 * provider reports when a command runs. The completion and failing commands run the end command's
 * body first and then add the outcome.
 */
#include "game/levelbased/levels/TrackingCommands.h"

#include <stdexcept>

#include "game/levelbased/levels/Level.h"

namespace game::levelbased {
namespace {

// The local shared_ptr is gone on return, so the reference is valid only while another owner keeps
// the level alive.
Level& Current(ILevelProvider& provider) {
    std::shared_ptr<Level> level = provider.CurrentLevel();
    if (!level)
        throw std::logic_error("No current level to track: the level save was not applied yet");
    return *level;
}

}  // namespace

void TrackLevelStartingCommand::ExecuteSync() {
    Current(*levelProvider_).CompletionData.LevelStartTimeStamp = corvane::saves::UtcNow();
}

Level& TrackLevelEndedCommand::CurrentLevel() const {
    return Current(*levelProvider_);
}

void TrackLevelEndedCommand::ExecuteSync() {
    CurrentLevel().CompletionData.LevelEndTimeStamp = corvane::saves::UtcNow();
}

void TrackLevelCompletionCommand::ExecuteSync() {
    // Without a current level this throws, so the completed flag below is not touched.
    TrackLevelEndedCommand::ExecuteSync();
    CurrentLevel().CompletionData.IsLevelCompleted = true;
}

void TrackLevelFailingCommand::ExecuteSync() {
    TrackLevelEndedCommand::ExecuteSync();
    LevelCompletionData& data = CurrentLevel().CompletionData;
    data.IsLevelCompleted = false;
    data.LevelEndCondition = "Player was killed";
}

}  // namespace game::levelbased
