#include "app/Options.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

template <typename T>
T ParseNumber(const std::string& option, const std::string& text, T min) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min) {
        throw UsageError(option + " expects a whole number of at least " + std::to_string(min) +
                         ", got '" + text + "'");
    }
    return value;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " expects a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            options.frames = ParseNumber<int64_t>(arg, value(), 0);
        } else if (arg == "--seed") {
            options.seed = ParseNumber<uint32_t>(arg, value(), 0);
        } else if (arg == "--config-url") {
            options.configUrl = value();
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--screenshot") {
            options.screenshot = value();
        } else if (arg == "--scene") {
            options.scene = value();
        } else if (arg == "--vsync") {
            options.vsync = true;
        } else if (arg == "--log-level") {
            options.logLevel = value();
            if (options.logLevel != "info" && options.logLevel != "warning" &&
                options.logLevel != "error") {
                throw UsageError("--log-level expects info, warning or error, got '" +
                                 options.logLevel + "'");
            }
        } else {
            throw UsageError("unknown option '" + arg + "' (see --help)");
        }
    }
    return options;
}

std::string UsageText() {
    return "Usage: bowhold [options]\n"
           "  --headless         run without a window or audio\n"
           "  --frames N         run N frames, then exit\n"
           "  --data-dir DIR     persistent data folder (default $XDG_DATA_HOME/bowhold)\n"
           "  --seed N           seed of the engine's random generator (default 5489)\n"
           "  --scene NAME       open this scene instead of the normal start\n"
           "  --screenshot FILE  write a PNG of the last frame (default 60 frames)\n"
           "  --vsync            wait for the display's refresh\n"
           "  --config-url URL   remote configuration service (http:// or https://)\n"
           "  --log-level LEVEL  info, warning or error (default info)\n"
           "  --version          print the version and exit\n"
           "  --help             print this text and exit\n";
}

}  // namespace app
