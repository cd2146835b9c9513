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
    bool help = false;
    bool version = false;
    bool headless = false;
    /// Frames to run; absent runs until quit.
    std::optional<int64_t> frames;
    std::string dataDir;
    uint32_t seed = 5489u;
    std::string logLevel = "info";
    /// Address of the remote configuration service; empty: none (or the settings asset).
    std::string configUrl;
    /// Write a PNG of the last frame to this path (frames run on a manual 1/60 s clock).
    std::string screenshot;
    /// The first scene (Single mode) instead of the normal start.
    std::string scene;
    bool vsync = false;
};

Options ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
