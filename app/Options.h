#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// A command line that cannot be used; the message says which option and why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    /// `--help` (of the program or of a `save` command): print `helpText` and exit.
    bool help = false;
    std::string helpText;
    bool version = false;
    bool headless = false;
    /// Headless on a manual clock of 1/60 s per frame, frames back to back; sets `headless`.
    bool fast = false;
    /// Frames to run; absent runs until quit.
    std::optional<int64_t> frames;
    /// Persistent data folder; empty: the default one.
    std::string dataDir;
    uint32_t seed = 5489u;
    /// "info", "warning" or "error".
    std::string logLevel = "info";
    /// Address of the remote configuration service; empty: none (or the settings asset).
    std::string configUrl;
    /// Collector that receives the usage record's lines as POSTed newline-delimited JSON.
    std::string analyticsUrl;
    /// Write a PNG of the last frame to this path (frames run on a manual 1/60 s clock).
    std::string screenshot;
    /// The first scene (Single mode) instead of the normal start, spelt as listed.
    std::string scene;
    bool vsync = false;
    /// A bot plays: it aims and shoots through the pointer, level after level.
    bool autoplay = false;
    /// Development aid for pictures of the aim: the bot holds the drag of this shot (1 for the
    /// first) and never releases it; 0: it releases every shot. Needs `autoplay`.
    int autoplayHold = 0;
    /// Development aid for pictures of the arrow kinds: the bot sets this arrow type (as named
    /// by the arrow types: Default, Ice, Fire, Firework) before every shot. Needs `autoplay`.
    std::string arrowType;
    /// Development aid for pictures of the pause menu: the bot presses Esc once shot N (1 for
    /// the first) has flown, then leaves the game paused; 0: never. Needs `autoplay`.
    int autoplayPause = 0;
    /// Development aid for pictures of the result windows: the bot clicks Play only and stays
    /// on the first result window. Needs `autoplay`.
    bool autoplayStay = false;
    /// Development aid for pictures of the shop: opens this window (one of
    /// `DevelopmentWindowNames()`) over the home screen once it is shown; empty: none.
    std::string openWindow;
    /// Development aid for the revive offer and the ad behind it: fires the level's fail once
    /// a battle has run a second.
    bool devFail = false;
    /// Development aid for the ad banner: shows it once the home screen is up.
    bool devBanner = false;
    /// The words after "save" ("dump FILE" or "pack JSON OUT"); empty: run the game.
    std::vector<std::string> saveArgs;

    friend bool operator==(const Options&, const Options&) = default;
};

/// The scenes `--scene` accepts: the scene files of the assets folder, sorted.
std::vector<std::string> SceneNames();

/// Reads a command line (without the program name). `--scene` takes one of `scenes` in any
/// case. Throws `UsageError` for a line that cannot be used.
Options ParseOptions(const std::vector<std::string>& args,
                     const std::vector<std::string>& scenes = SceneNames());

}  // namespace app
