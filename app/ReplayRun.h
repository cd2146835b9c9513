#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/ReplayFile.h"

namespace app {

class GameHost;
struct HostOptions;
class ReplayPlayer;
class ReplayRecorder;

/// The `--record` or `--replay` side of one run. Made before the data folder is used, since a
/// recording keeps the folder's starting files and a replay restores them; attached to the
/// host once it exists.
class ReplayRun {
public:
    /// Reads the recording of `--replay` and takes over its seed, scene and window; throws
    /// `ReplayError` for a recording that cannot be read. `build` is "VERSION TYPE".
    ReplayRun(Options& options, std::string build);
    ~ReplayRun();

    bool Active() const { return recording_ || replay_.has_value(); }
    /// Before the host: checks the recording against this build and prepares `dataFolder`
    /// (replay), or notes the folder's starting files (record). Throws `ReplayError`.
    void Prepare(const std::string& dataFolder);
    /// The host's clock, pool and input as a recording needs them.
    void Configure(HostOptions& host) const;
    /// Starts recording or playing on `host`; throws `ReplayError` for another screen size.
    void Attach(GameHost& host);
    /// Frames to run: the recording's for a replay, else `frames`.
    int64_t Frames(int64_t frames) const;
    /// After the run: writes the outcome or checks the replay, logging the verdict. Returns the
    /// exit code: 0, or 3 when the replay differs.
    int Finish();

private:
    Options& options_;
    bool recording_ = false;
    std::optional<Replay> replay_;
    ReplayHeader header_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
};

}  // namespace app
