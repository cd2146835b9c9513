/*
 * Turns the command line into an Options value. Parser describes the options to the CLI11 library,
 * which checks each word and writes into Options directly, or into Numbers where a value still
 * needs converting. ParseOptions then copies those numbers over, refuses combinations that
 * contradict each other and lets `--fast` imply headless. Lines that cannot be used end in a
 * UsageError, while a request for help comes back as a normal result.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>

#include <CLI/CLI.hpp>

#include "app/DevelopmentWindows.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/weapons/ArrowType.h"

namespace app {
namespace {

// Goes through unsigned char because `std::tolower` is undefined for negative values, which plain
// char can hold for bytes beyond ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The separator is put in front of each word once there is text before it, so "a" and "b" with ",
// " give "a, b" and an empty list gives an empty text.
std::string Join(const std::vector<std::string>& words, const std::string& separator) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : separator) + word;
    return text;
}

/// A whole number from `min` to the largest T, rewritten in plain decimal: the library's own
/// conversion would read "010" as octal.
template <typename T>
CLI::Validator WholeNumber(T min) {
    return CLI::Validator(
        [min](std::string& text) -> std::string {
            T value{};
            // `from_chars` accepts no leading spaces and no plus sign, and reports a number too
            // large for T as an error. Comparing `end` with the end of the text refuses leftovers
            // such as "12abc". A minus sign is refused outright for unsigned T, and by the `min`
            // test otherwise.
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || value < min) {
                return "expects a whole number from " + std::to_string(min) + " to " +
                       std::to_string(std::numeric_limits<T>::max()) + ", got '" + text + "'";
            }
            // The rewritten text is what the library converts afterwards: "010" is read as ten
            // here and handed on as "10".
            text = std::to_string(value);
            return {};
        },
        "");
}

/// One of `names` in any case, rewritten as listed.
CLI::Validator OneOf(std::vector<std::string> names) {
    return CLI::Validator(
        [names](std::string& text) -> std::string {
            for (const std::string& name : names) {
                // Taking over the listed spelling matters because later code compares exactly:
                // OpenOverHome looks for the window name and MakeAutoplay for the arrow type as
                // they are listed.
                if (Lower(name) == Lower(text)) {
                    text = name;
                    return {};
                }
            }
            // The scene list depends on what is on disk and can be empty, and "expects one of"
            // followed by nothing would help nobody.
            if (names.empty())
                return "the assets folder holds no scenes, got '" + text + "'";
            return "expects one of " + Join(names, ", ") + ", got '" + text + "'";
        },
        "");
}

// An empty text would pass for an option that was not given: CheckCombination, for one, tells that
// `--screenshot` is absent by its empty name.
CLI::Validator NotEmpty(const std::string& what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            return text.empty() ? "expects " + what + ", got an empty text" : std::string();
        },
        "");
}

/// "http://host[:port][/path]" or https; the host may be a bracketed IPv6 address.
bool IsServiceAddress(const std::string& url) {
    std::string lower = Lower(url);
    // Holds the length of the scheme, so 0 can stand for neither of the two. The lowered copy is
    // used only for this test; the rest is cut from the address as typed.
    size_t start = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : 0;
    if (start == 0)
        return false;
    // Takes what lies between the scheme and the first '/', '?' or '#'. Without any of them the
    // count is far too large and `substr` stops at the end of the text.
    std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
    // Finds where the host ends. For "[::1]:8080" that is 5, just behind the bracket, so the
    // colons inside are not taken for a port. A bracket that is never closed gives npos + 1, which
    // wraps to 0, and a text starting with ':' gives 0 as well; both are refused below. A plain
    // host without a port gives npos, so the host is the whole text.
    size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    if (hostEnd == 0)
        return false;
    std::string host = authority.substr(0, hostEnd);
    std::string port = hostEnd < authority.size() ? authority.substr(hostEnd) : "";
    bool hostOk = !host.empty() && host.find_first_of(" \t@") == std::string::npos;
    // The port still carries its colon, so sizes 2 to 6 mean one to five digits. The order of the
    // tests matters: `stoi` runs last, on digits only and at most 99999, so it can neither throw
    // nor overflow.
    bool portOk = port.empty() || (port.size() >= 2 && port.size() <= 6 && port[0] == ':' &&
                                   std::all_of(port.begin() + 1, port.end(),
                                               [](unsigned char c) { return std::isdigit(c); }) &&
                                   std::stoi(port.substr(1)) <= 65535);
    return hostOk && portOk;
}

CLI::Validator ServiceAddress() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return IsServiceAddress(text)
                       ? std::string()
                       : "expects an http:// or https:// address with a host, got '" + text + "'";
        },
        "");
}

std::string Footer(const std::vector<std::string>& scenes) {
    return "Save files (with the build's save secrets):\n"
           "  bowhold save dump FILE      print a save file as readable JSON\n"
           "  bowhold save pack JSON OUT  write a save file from a JSON document\n"
           "\nScenes for --scene (any case): " +
           (scenes.empty() ? std::string("none found") : Join(scenes, ", "));
}

// Read from the same enum table that MakeAutoplay searches, so each name accepted here is one it
// can find.
std::vector<std::string> ArrowTypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : game::bowhold::EnumNames(game::bowhold::ArrowType{}))
        names.emplace_back(entry.name);
    return names;
}

// A bare cast would wrap: 4294967297 would become 1 and pick the first shot, where this gives
// 2147483647. Only the upper end is limited, because the options accept no number below 1.
int OptionsClampToInt(int64_t value) {
    return static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max()));
}

/// The numbers are read into these first: `Options` keeps "not given" apart from any value.
struct Numbers {
    int64_t frames = 0;
    // Their validators start at 1, so 0 in these two can only mean that the option was not given.
    int64_t autoplayHold = 0;
    int64_t autoplayPause = 0;
    // Starts from the default in Options, because ParseOptions copies the seed back whether or not
    // it was given.
    uint32_t seed = Options().seed;
};

CLI::App* AddSaveCommands(CLI::App& app, std::vector<std::string>& saveArgs) {
    // `save` alone is an error: exactly one of its two commands has to follow.
    CLI::App* save = app.add_subcommand("save", "read or write a save file")->require_subcommand(1);
    CLI::App* dump = save->add_subcommand("dump", "print a save file as readable JSON");
    dump->add_option("FILE")
        ->description("the save file, such as save.dat in the data folder")
        ->required();
    CLI::App* pack = save->add_subcommand("pack", "write a save file from a JSON document");
    pack->add_option("JSON")
        ->description("the document; header.saveDate as {\"$date\": ms} or ISO-8601 text")
        ->required();
    pack->add_option("OUT")->description("the save file to write")->required();
    for (CLI::App* command : {dump, pack}) {
        // Runs when the command has been parsed. It stores the command's name and then its words
        // in the order they were added above, so "save pack a.json b.dat" gives "pack", "a.json",
        // "b.dat". The help flag is also among the options, and the test for positionals leaves it
        // out. `saveArgs` is held by reference and must outlive the parse.
        command->final_callback([command, &saveArgs] {
            saveArgs = {command->get_name()};
            for (const CLI::Option* word : command->get_options()) {
                if (word->get_positional())
                    saveArgs.push_back(word->as<std::string>());
            }
        });
    }
    return save;
}

/// Fills `options` and `numbers` when `app` parses.
void Describe(CLI::App& app, Options& options, Numbers& numbers,
              const std::vector<std::string>& scenes) {
    app.set_help_flag("-h,--help", "print this text and exit");
    // A later value wins, so a script can add defaults in front of a person's options.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // An option copies the defaults when it is added, so the policy set above reaches only what is
    // added after it.
    app.add_flag("--version", options.version, "print the version and exit");
    app.add_flag("--headless", options.headless, "run without a window or audio");
    app.add_flag("--fast", options.fast,
                 "run headless, 1/60 s of game time per frame, without waiting (implies "
                 "--headless)");
    // `transform` stores the text as the validator rewrote it, while `check`, used for folders,
    // files and addresses, leaves the text as typed.
    app.add_option("--frames", numbers.frames, "run N frames, then exit")
        ->type_name("N")
        ->transform(WholeNumber<int64_t>(0));
    app.add_option("--data-dir", options.dataDir,
                   "persistent data folder (default $XDG_DATA_HOME/bowhold)")
        ->type_name("DIR")
        ->check(NotEmpty("a folder"));
    app.add_option("--seed", numbers.seed, "seed of the engine's random generator (default 5489)")
        ->type_name("N")
        ->transform(WholeNumber<uint32_t>(0));
    app.add_option("--scene", options.scene, "open this scene instead of the normal start")
        ->type_name("NAME")
        ->transform(OneOf(scenes));
    app.add_option("--screenshot", options.screenshot,
                   "write a PNG of the last frame (default 60 frames, needs a window)")
        ->type_name("FILE")
        ->check(NotEmpty("a file name"));
    app.add_flag("--vsync", options.vsync, "wait for the display's refresh");
    app.add_option("--config-url", options.configUrl, "remote configuration service")
        ->type_name("URL")
        ->check(ServiceAddress());
    app.add_option("--analytics-url", options.analyticsUrl,
                   "also post the usage record's events to this collector")
        ->type_name("URL")
        ->check(ServiceAddress());
    app.add_flag("--autoplay", options.autoplay,
                 "a bot plays: aims at the nearest enemy and shoots, level after level");
    app.add_option("--autoplay-hold", numbers.autoplayHold,
                   "development: the bot holds the drag of shot N (1 for the first) for good")
        ->type_name("N")
        ->transform(WholeNumber<int64_t>(1));
    app.add_option("--autoplay-pause", numbers.autoplayPause,
                   "development: the bot presses Esc after shot N and leaves the game paused")
        ->type_name("N")
        ->transform(WholeNumber<int64_t>(1));
    app.add_flag("--autoplay-stay", options.autoplayStay,
                 "development: the bot stays on the first level's result window");
    app.add_option(
           "--arrow-type", options.arrowType,
           "development: the bot shoots arrows of this type (" + Join(ArrowTypeNames(), ", ") + ")")
        ->type_name("TYPE")
        ->transform(OneOf(ArrowTypeNames()));
    app.add_option("--open-window", options.openWindow,
                   "development: open this window over the home screen (" +
                       Join(DevelopmentWindowNames(), ", ") + ")")
        ->type_name("NAME")
        ->transform(OneOf(DevelopmentWindowNames()));
    app.add_flag("--dev-fail", options.devFail,
                 "development: fail the battle once it has run a second (a level past the "
                 "tutorial offers the revive)");
    app.add_flag("--dev-banner", options.devBanner,
                 "development: show the ad banner once the home screen is up");
    app.add_option("--log-level", options.logLevel, "info, warning or error (default info)")
        ->type_name("LEVEL")
        ->transform(OneOf({"info", "warning", "error"}));
}

// Looks at the options together, after each has passed its own check. A screenshot with `--fast`
// is tested before the headless case, so the advice names the option that has to go.
void CheckCombination(const Options& options) {
    if (options.fast && !options.screenshot.empty()) {
        throw UsageError(
            "--fast runs headless and --screenshot needs a rendered frame: drop --fast (a "
            "screenshot already runs on a fixed 1/60 s clock)");
    }
    if (!options.autoplay && (options.autoplayHold > 0 || options.autoplayPause > 0 ||
                              options.autoplayStay || !options.arrowType.empty()))
        throw UsageError(
            "--autoplay-hold, --autoplay-pause, --autoplay-stay and --arrow-type steer the bot: "
            "add --autoplay");
    if (options.fast && options.vsync)
        throw UsageError("--fast never waits for the display: drop --vsync or --fast");
    if (options.headless && !options.screenshot.empty()) {
        throw UsageError(
            "--screenshot needs a rendered frame, and a headless run renders nothing: drop "
            "--headless (without a display, run under xvfb-run -a or with "
            "SDL_VIDEODRIVER=offscreen)");
    }
}

/// The program's command line, filling `options` when it parses.
class Parser {
public:
    // The library keeps references to `options` and `numbers_`, so both must stay where they are
    // until the parse is over.
    Parser(Options& options, const std::vector<std::string>& scenes)
        : app_("Bowhold, a castle-defence bow game.", "bowhold") {
        Describe(app_, options, numbers_, scenes);
        save_ = AddSaveCommands(app_, options.saveArgs);
        app_.footer(Footer(scenes));
    }

    /// False when help was asked for; throws `UsageError` for a line that cannot be used.
    bool Parse(std::vector<std::string> args) {
        // The library takes the words last first.
        std::reverse(args.begin(), args.end());
        // The request for help is itself a kind of ParseError in CLI11, so it has to be caught
        // first or it would be reported as a usage error.
        try {
            app_.parse(args);
            return true;
        } catch (const CLI::CallForHelp&) {
            return false;
        } catch (const CLI::ParseError& e) {
            throw UsageError(Explain(e));
        }
    }

    std::string Help() const { return app_.help(); }
    std::optional<int64_t> Frames() const {
        // The count tells `--frames 0`, which asks for no frames, from a line without the option;
        // the number alone is 0 in both cases.
        return app_.count("--frames") > 0 ? std::optional(numbers_.frames) : std::nullopt;
    }
    uint32_t Seed() const { return numbers_.seed; }
    int64_t AutoplayHold() const { return numbers_.autoplayHold; }
    int64_t AutoplayPause() const { return numbers_.autoplayPause; }

private:
    /// The library's message, plainer where it speaks of its own terms.
    std::string Explain(const CLI::ParseError& e) const {
        // A message such as "--seed: ... missing" is cut at the first ": " and becomes "--seed
        // expects a value". Without a colon the whole message is kept. Errors met after the word
        // `save` show the usage of its commands instead of pointing to `--help`.
        std::string message = e.what();
        size_t colon = message.find(": ");
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr &&
            message.ends_with("missing"))
            message = message.substr(0, colon) + " expects a value";
        if (save_->parsed())
            return "save: " + message +
                   " (usage: bowhold save dump FILE, bowhold save pack JSON OUT)";
        return message + " (see --help)";
    }

    CLI::App app_;
    CLI::App* save_ = nullptr;
    Numbers numbers_;
};

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    std::error_code error;
    // The error code makes a folder that cannot be opened count as empty instead of throwing. Only
    // the extension ".json" in lower case is taken, and "Splash.json" becomes "Splash".
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Resources::Root() + "/Scenes", error)) {
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, so sorting keeps the help text and error messages the same
    // from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

Options ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& scenes) {
    Options options;
    Parser parser(options, scenes);
    // Help returns before the numbers are copied and the combinations checked, so a caller has to
    // look at `help` before using other fields.
    if (!parser.Parse(args)) {
        options.help = true;
        options.helpText = parser.Help();
        return options;
    }
    options.frames = parser.Frames();
    options.seed = parser.Seed();
    options.autoplayHold = OptionsClampToInt(parser.AutoplayHold());
    options.autoplayPause = OptionsClampToInt(parser.AutoplayPause());
    // Runs before `--fast` is folded into `headless`, so a complaint about `--headless` is raised
    // only when it was really given.
    CheckCombination(options);
    options.headless = options.headless || options.fast;
    return options;
}

}  // namespace app
