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
};

Options ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
