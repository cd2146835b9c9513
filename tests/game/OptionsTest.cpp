/*
 * Checks command lines at two levels: most tests hand a list of words straight to the parser, and
 * the last one starts the built executable through a shell and reads its exit code and printed
 * text. The in-process tests are tables with one command line per row. An accepted line is
 * compared as a whole Options value, a refused one by a piece of its UsageError text. The scene
 * names are an argument of the parser, so the in-process tests look up no scenes on disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "game/RunProgram.h"

namespace {

using app::Options;

// The order and spelling matter: the refusal of an unknown scene and the help text are both
// expected to list "Game, Showcase, Splash" exactly so. A changed list needs those expected texts
// changed too.
const std::vector<std::string> kScenes = {"Game", "Showcase", "Splash"};

// The words start after the program name. `expect` edits a default Options, so a row names only
// the fields its line changes, and the empty line leaves the defaults as they are.
struct GoodLine {
    std::vector<std::string> args;
    std::function<void(Options&)> expect;
};

TEST(OptionsTest, GoodLinesFillTheirOptions) {
    // Rows also pin down the reading rules: "010" is decimal 10 and not octal 8, a repeated option
    // keeps its last value (1 then 3 gives 3), and 4294967295 is the largest seed, the top of 32
    // unsigned bits. Scene names match in any case but are stored in the listed spelling, so
    // "SPLASH" becomes "Splash", while addresses stay exactly as typed, "HTTPS" included.
    const std::vector<GoodLine> cases = {
        {{}, [](Options&) {}},
        {{"--headless", "--frames", "12", "--seed", "7"},
         [](Options& o) {
             o.headless = true;
             o.frames = 12;
             o.seed = 7;
         }},
        {{"--frames=0"}, [](Options& o) { o.frames = 0; }},
        {{"--frames", "010"}, [](Options& o) { o.frames = 10; }},
        {{"--frames", "1", "--frames", "3"}, [](Options& o) { o.frames = 3; }},
        {{"--seed", "4294967295"}, [](Options& o) { o.seed = 4294967295u; }},
        {{"--scene", "showcase"}, [](Options& o) { o.scene = "Showcase"; }},
        {{"--scene=SPLASH"}, [](Options& o) { o.scene = "Splash"; }},
        {{"--log-level", "warning"}, [](Options& o) { o.logLevel = "warning"; }},
        {{"--data-dir", "/tmp/bowhold data"}, [](Options& o) { o.dataDir = "/tmp/bowhold data"; }},
        {{"--config-url", "http://127.0.0.1:8099/"},
         [](Options& o) { o.configUrl = "http://127.0.0.1:8099/"; }},
        {{"--config-url", "HTTPS://configs.example.org/bowhold?build=1"},
         [](Options& o) { o.configUrl = "HTTPS://configs.example.org/bowhold?build=1"; }},
        {{"--config-url", "http://[::1]:8099"},
         [](Options& o) { o.configUrl = "http://[::1]:8099"; }},
        {{"--analytics-url", "http://127.0.0.1:8099/events"},
         [](Options& o) { o.analyticsUrl = "http://127.0.0.1:8099/events"; }},
        {{"--screenshot", "shot.png", "--frames", "5"},
         [](Options& o) {
             o.screenshot = "shot.png";
             o.frames = 5;
         }},
        {{"--vsync"}, [](Options& o) { o.vsync = true; }},
        {{"--autoplay"}, [](Options& o) { o.autoplay = true; }},
        {{"--autoplay", "--autoplay-hold", "02", "--arrow-type", "firework"},
         [](Options& o) {
             o.autoplay = true;
             o.autoplayHold = 2;
             // The stored name is the canonical one, not the typed "firework", so code that reads
             // the option can compare exact text.
             o.arrowType = "Firework";
         }},
        {{"--autoplay", "--autoplay-pause", "3", "--autoplay-stay"},
         [](Options& o) {
             o.autoplay = true;
             o.autoplayPause = 3;
             o.autoplayStay = true;
         }},
        {{"--open-window", "shopwindow"}, [](Options& o) { o.openWindow = "ShopWindow"; }},
        {{"--dev-fail"}, [](Options& o) { o.devFail = true; }},
        {{"--dev-banner", "--dev-fail"},
         [](Options& o) {
             o.devBanner = true;
             o.devFail = true;
         }},
        {{"--fast", "--frames", "3000"},
         [](Options& o) {
             o.fast = true;
             // The line never says --headless: --fast switches it on by itself. Naming both, as
             // the next row does, is accepted and gives the same two flags.
             o.headless = true;
             o.frames = 3000;
         }},
        {{"--fast", "--headless"},
         [](Options& o) {
             o.fast = true;
             o.headless = true;
         }},
        {{"--version"}, [](Options& o) { o.version = true; }},
        {{"save", "dump", "save.dat"},
         [](Options& o) {
             // The word "save" is dropped; the subcommand and its file names stay in the order
             // typed.
             o.saveArgs = {"dump", "save.dat"};
         }},
        {{"save", "pack", "in.json", "out.dat"},
         [](Options& o) {
             o.saveArgs = {"pack", "in.json", "out.dat"};
         }},
    };
    for (const GoodLine& c : cases) {
        std::string line = testing::PrintToString(c.args);
        SCOPED_TRACE(line);
        // Starting from the defaults makes the comparison catch side effects as well: an option
        // that also changed a second compared field would fail its row.
        Options expected;
        c.expect(expected);
        try {
            // A mismatch reports only that the comparison was false, so the trace set above is
            // what tells which command line failed.
            EXPECT_TRUE(app::ParseOptions(c.args, kScenes) == expected);
        } catch (const app::UsageError& e) {
            // A refused row is recorded as a failure and the loop goes on to the next one. An
            // exception of another type is not caught here and ends the test.
            ADD_FAILURE() << e.what();
        }
    }
}

// `message` is a fragment that must occur somewhere in the error text, so a row may leave out the
// parts it doesn't care about.
struct BadLine {
    std::vector<std::string> args;
    std::string message;
};

TEST(OptionsTest, BadLinesAreRefusedWithAMessageNamingTheOption) {
    // Stops before the upper limit because that differs by option: --frames goes up to
    // 9223372036854775807, the signed 64-bit maximum, and --seed up to 4294967295.
    const std::string kWhole = "expects a whole number from 0 to ";
    const std::string kUrl = "--config-url: expects an http:// or https:// address with a host";
    const std::string kSaveUsage = "(usage: bowhold save dump FILE, bowhold save pack JSON OUT)";
    // The number rows sit just outside the limits: 4294967296 is one more than the largest seed
    // and would wrap to 0 in 32 bits, so it has to be refused rather than cut down. Other rows
    // hold words that are valid alone but not together, such as --vsync with --fast, or bot
    // options without --autoplay.
    const std::vector<BadLine> cases = {
        {{"--bogus"}, "The following argument was not expected: --bogus (see --help)"},
        {{"stray"}, "The following argument was not expected: stray (see --help)"},
        {{"--frames"}, "--frames expects a value (see --help)"},
        {{"--frames", "-1"}, "--frames: " + kWhole + "9223372036854775807, got '-1'"},
        {{"--frames", "1.5"}, "--frames: " + kWhole + "9223372036854775807, got '1.5'"},
        {{"--frames", "abc"}, "--frames: " + kWhole + "9223372036854775807, got 'abc'"},
        {{"--frames", "99999999999999999999"}, "--frames: " + kWhole},
        {{"--seed", "4294967296"}, "--seed: " + kWhole + "4294967295, got '4294967296'"},
        {{"--seed", "-1"}, "--seed: " + kWhole + "4294967295, got '-1'"},
        {{"--log-level", "loud"}, "--log-level: expects one of info, warning, error, got 'loud'"},
        {{"--scene", "Nowhere"}, "--scene: expects one of Game, Showcase, Splash, got 'Nowhere'"},
        {{"--open-window", "HomeWindow"},
         "--open-window: expects one of ShopWindow, SettingsWindow, got 'HomeWindow'"},
        {{"--data-dir", ""}, "--data-dir: expects a folder, got an empty text"},
        {{"--data-dir"}, "--data-dir expects a value"},
        {{"--screenshot", ""}, "--screenshot: expects a file name, got an empty text"},
        {{"--config-url", "ftp://configs.example.org/"},
         kUrl + ", got 'ftp://configs.example.org/'"},
        {{"--config-url", "127.0.0.1:8099"}, kUrl},
        {{"--config-url", "http://"}, kUrl},
        {{"--config-url", "http://:8099/"}, kUrl},
        {{"--config-url", "http://host:99999/"}, kUrl},
        {{"--config-url", "http://host:port/"}, kUrl},
        {{"--config-url", "http://user@host/"}, kUrl},
        {{"--analytics-url", "ftp://collector.example.org/events"},
         "--analytics-url: expects an http:// or https:// address with a host, got "
         "'ftp://collector.example.org/events'"},
        {{"--analytics-url", "events.jsonl"}, "--analytics-url: expects an http:// or https://"},
        {{"--headless", "--screenshot", "shot.png"}, "a headless run renders nothing"},
        {{"--fast", "--screenshot", "shot.png"}, "--fast runs headless and --screenshot needs"},
        {{"--vsync", "--fast"}, "--fast never waits for the display: drop --vsync or --fast"},
        {{"--arrow-type", "Fire"},
         "--autoplay-hold, --autoplay-pause, --autoplay-stay and --arrow-type steer the bot: "
         "add --autoplay"},
        {{"--autoplay-stay"}, "steer the bot: add --autoplay"},
        {{"--autoplay-pause", "2"}, "steer the bot: add --autoplay"},
        {{"--autoplay", "--autoplay-pause", "0"},
         "--autoplay-pause: expects a whole number from 1"},
        {{"--autoplay-hold", "1"}, "steer the bot: add --autoplay"},
        {{"--autoplay", "--autoplay-hold", "0"}, "--autoplay-hold: expects a whole number from 1"},
        {{"--autoplay", "--arrow-type", "Lava"},
         "--arrow-type: expects one of Default, Ice, Fire, Firework, got 'Lava'"},
        {{"save"}, "save: A subcommand is required " + kSaveUsage},
        {{"save", "dump"}, "save: FILE is required " + kSaveUsage},
        {{"save", "pack", "in.json"}, "save: OUT is required " + kSaveUsage},
        {{"save", "dump", "a", "b"}, "save: The following argument was not expected: b"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        try {
            app::ParseOptions(c.args, kScenes);
            // Reached only when parsing did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const app::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(OptionsTest, HelpListsTheSaveCommandsAndTheScenes) {
    // The third line puts --help after another option, so help has to be honoured wherever it
    // stands.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--frames", "3", "--help"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        // Help is a normal result, not an error: the parser returns with `help` set and the text
        // in `helpText`. A throw here would fail the test.
        Options options = app::ParseOptions(args, kScenes);
        EXPECT_TRUE(options.help);
        for (const char* text :
             {"--config-url URL", "--fast", "bowhold save dump FILE", "bowhold save pack JSON OUT",
              "Scenes for --scene (any case): Game, Showcase, Splash"})
            EXPECT_NE(options.helpText.find(text), std::string::npos) << text;
    }
    // After "save", the same flag gives the subcommand's own usage, so the text has to begin its
    // usage line with "bowhold save".
    Options save = app::ParseOptions({"save", "--help"}, kScenes);
    EXPECT_TRUE(save.help);
    EXPECT_NE(save.helpText.find("Usage: bowhold save"), std::string::npos) << save.helpText;
    EXPECT_NE(save.helpText.find("dump"), std::string::npos) << save.helpText;
}

// `args` is one string that the shell splits into words, unlike the ready-made lists above. Each
// piece in `output` must be found in the combined standard output and error, in no particular
// order.
struct ProgramCase {
    std::string args;
    int exitCode;
    std::vector<std::string> output;
};

// The executable itself: its messages and exit codes, and the scenes it finds in the assets.
TEST(OptionsTest, TheProgramAnswersItsCommandLine) {
    // Refused command lines exit with 2, and help, version and a finished run with 0. In the last
    // row 90 frames at 60 per second make the 1.5 s of game time the program reports; its data
    // folder is placed under the test's temporary directory.
    const std::vector<ProgramCase> cases = {
        {"--help", 0, {"Usage: bowhold", "save dump FILE", "Showcase", "Splash", "Game"}},
        {"--version", 0, {"bowhold "}},
        {"--scene nowhere", 2, {"bowhold: --scene: expects one of", "Showcase"}},
        {"--frames -1", 2, {"bowhold: --frames: expects a whole number"}},
        {"--config-url localhost", 2, {"bowhold: --config-url: expects an http://"}},
        {"--headless --screenshot shot.png", 2, {"bowhold: --screenshot", "renders nothing"}},
        {"save", 2, {"bowhold: save: A subcommand is required"}},
        {"--fast --frames 90 --scene splash --data-dir " + testing::TempDir() + "bowhold-fast",
         0,
         {"(headless, fast)", "Ran 90 frames (1.5 s of game time)"}},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.args);
        gametest::ProgramRun run = gametest::RunBowhold(c.args);
        // A program that could not be started or was ended by a signal gives -1, which matches no
        // expected code, so a crash can't pass for a refusal.
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        for (const std::string& text : c.output)
            EXPECT_NE(run.output.find(text), std::string::npos) << text << " in\n" << run.output;
    }
}

}  // namespace
