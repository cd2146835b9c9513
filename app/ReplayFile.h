#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"

namespace app {

/// A recording that cannot be played: unreadable, cut short, or made on other terms than this
/// run's. The message says which and, for a file, at which line.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a recording was made on. A replay refuses to start when any of it differs.
struct ReplayHeader {
    /// Of the file layout; `kReplayFormat` when written.
    int format = 0;
    uint32_t seed = 0;
    /// The project's version and the build type, "0.1.0 Debug".
    std::string build;
    /// The level the starting save stands at (1 for none).
    int level = 1;
    /// Drawable size in pixels, which the recorded pointer positions are in.
    int screenWidth = 0;
    int screenHeight = 0;
    /// SHA-256 (hex) of each shipped config text, by file name.
    std::map<std::string, std::string> configs;
    /// The data folder's files at the start (save, its backup, preferences, caches), by name:
    /// replaying into a fresh folder starts from them.
    std::map<std::string, std::string> files;
    /// Options that change play, by their command-line name ("scene", "open-window").
    std::map<std::string, std::string> options;

    friend bool operator==(const ReplayHeader&, const ReplayHeader&) = default;
};

inline constexpr int kReplayFormat = 1;

/// When in its frame an input event was fed: with the window's events, before the input
/// system's time-outs, or with the bot's step, after the scenes advanced.
enum class ReplayStage : uint8_t { Device, Bot };

struct ReplayInput {
    int64_t frame = 0;
    ReplayStage stage = ReplayStage::Device;
    engine::InputEvent event;

    friend bool operator==(const ReplayInput&, const ReplayInput&) = default;
};

/// The game's state at the end of a frame, as named figures in a fixed order ("coins",
/// "castle", "enemies", ...): two runs compare figure by figure.
struct ReplayDigest {
    int64_t frame = 0;
    std::vector<std::pair<std::string, std::string>> figures;

    friend bool operator==(const ReplayDigest&, const ReplayDigest&) = default;
};

/// How a recording ended: the last level's result ("won", "lost", "none"), the coins, the
/// enemies alive and the last frame run.
struct ReplayOutcome {
    std::string result = "none";
    int64_t coins = 0;
    int enemies = 0;
    int64_t frame = 0;

    friend bool operator==(const ReplayOutcome&, const ReplayOutcome&) = default;
};

struct Replay {
    ReplayHeader header;
    /// In the order they were fed.
    std::vector<ReplayInput> inputs;
    std::vector<ReplayDigest> digests;
    ReplayOutcome outcome;
};

/// One JSON object per line: the header first, then inputs and digests as they happen, the
/// outcome last.
std::string ReplayHeaderLine(const ReplayHeader& header);
std::string ReplayInputLine(const ReplayInput& input);
std::string ReplayDigestLine(const ReplayDigest& digest);
std::string ReplayOutcomeLine(const ReplayOutcome& outcome);

/// Reads a whole recording. Throws `ReplayError` naming the line for text that is not a
/// recording, a line that cannot be read, inputs out of frame order, or a file cut short
/// before its outcome.
Replay ParseReplay(std::istream& in);
/// `ParseReplay` of the file at `path`; throws `ReplayError` when it cannot be opened.
Replay ReadReplay(const std::string& path);

/// The first figure that differs ("coins 118, recorded 120"), or none when they agree.
std::optional<std::string> ReplayDifference(const ReplayDigest& recorded, const ReplayDigest& now);

/// Why a recording made on `recorded` cannot be replayed on `now` (build, seed, a config, the
/// screen, an option), or none. The starting files are checked apart, against the data folder.
std::optional<std::string> ReplayRefusal(const ReplayHeader& recorded, const ReplayHeader& now);

/// "won, 162 coins, 3 enemies, frame 6000".
std::string DescribeOutcome(const ReplayOutcome& outcome);

}  // namespace app
