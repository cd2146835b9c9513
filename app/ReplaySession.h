#pragma once

#include <fstream>
#include <optional>
#include <string>

#include "app/ReplayFile.h"
#include "app/ReplayProbe.h"
#include "engine/core/Subscription.h"

namespace app {

class GameHost;

/// Frames between two state digests of a recording.
inline constexpr int64_t kReplayDigestFrames = 60;

/// Writes a recording of a run on `host` to `path`: the header now, then every input event
/// with its frame, a state digest every `kReplayDigestFrames` frames, and the outcome at
/// `Finish`. Without `Finish` (a run that failed) the file stays without its outcome, which a
/// replay reports as cut short. Throws `ReplayError` when the file cannot be written.
class ReplayRecorder {
public:
    ReplayRecorder(GameHost& host, const std::string& path, const ReplayHeader& header);

    /// Writes the outcome after the last frame; returns it.
    ReplayOutcome Finish();

private:
    void Write(const std::string& line);

    GameHost& host_;
    std::string path_;
    std::ofstream out_;
    ReplayProbe probe_;
    engine::Subscription input_;
    engine::Subscription frameEnd_;
};

/// Plays `replay` back on `host`: feeds each input event at its frame and stage, compares the
/// state at each recorded digest and at the end, and asks the program to quit at the first
/// difference or after the last recorded frame.
class ReplayPlayer {
public:
    ReplayPlayer(GameHost& host, Replay replay);

    /// Frames to run: up to the recording's last.
    int64_t Frames() const { return replay_.outcome.frame; }
    const ReplayOutcome& RecordedOutcome() const { return replay_.outcome; }
    /// After the run: none when it reproduced the recording, else why not
    /// ("replay differs at frame N: ...").
    std::optional<std::string> Verdict();

private:
    void Feed(ReplayStage stage);
    void Check();

    GameHost& host_;
    Replay replay_;
    ReplayProbe probe_;
    size_t nextInput_ = 0;
    size_t nextDigest_ = 0;
    bool finished_ = false;
    std::optional<std::string> difference_;
    engine::Subscription device_;
    engine::Subscription bot_;
    engine::Subscription frameEnd_;
};

}  // namespace app
