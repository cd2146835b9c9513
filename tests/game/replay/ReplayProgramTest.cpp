/*
 * Runs the real program to record a game once, then replays that recording, whole or altered, in
 * further runs of the program. The suite setup stores the recording, output and exit code in
 * static members that the tests read, and each test works on copies of the text. The exit codes
 * checked are 0 for a replay that matched, 3 for one that differed and 2 for one that was refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../TempFolder.h"
#include "../RunProgram.h"
#include "engine/io/Files.h"

namespace {

/// One recording of the real program, made once for the cases below: the bot plays from an
/// empty data folder, through the home screen into the first level.
class ReplayProgramTest : public ::testing::Test {
protected:
    // The folder must exist before the command line is put together, because Path dereferences it.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testsupport::TempFolder>();
        const gametest::ProgramRun run =
            gametest::RunBowhold("--headless --fast --autoplay --seed 2 --frames 1500 --record " +
                                 Path("r.rec") + " --data-dir " + Path("recorded"));
        recordOutput_ = run.output;
        recordExit_ = run.exitCode;
        // A file that cannot be read becomes an empty text, which SetUp then reports as a failure.
        recording_ = engine::ReadFile(Path("r.rec")).value_or("");
    }
    // Releases the folder once the last test is done; a static member would otherwise keep it
    // until the program exits.
    static void TearDownTestSuite() { folder_.reset(); }

    // A fatal failure here skips the test body, so no case runs on a bad recording. The exit code
    // starts at -1, so a recording that never ran fails too.
    void SetUp() override {
        ASSERT_EQ(recordExit_, 0) << recordOutput_;
        ASSERT_FALSE(recording_.empty());
    }

    static std::string Path(const std::string& name) { return (*folder_ / name).string(); }

    /// Replays `text` into a fresh data folder.
    gametest::ProgramRun Replay(const std::string& text) {
        // Lives until the run has returned. The recording lies beside the data folder and not in
        // it, so the replay does not find it among its own data.
        testsupport::TempFolder data;
        const std::string file = (data / "play.rec").string();
        engine::WriteFileAtomic(file, text);
        return gametest::RunBowhold("--headless --fast --replay " + file + " --data-dir " +
                                    (data / "data").string());
    }

    // Drops the newlines that Joined puts back, so a text ending in a newline survives both
    // unchanged.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    static inline std::string recordOutput_;
    static inline int recordExit_ = -1;
    static inline std::string recording_;
};

TEST_F(ReplayProgramTest, TheRecordingReplaysToTheSameOutcome) {
    const gametest::ProgramRun run = Replay(recording_);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Replay reproduced"), std::string::npos) << run.output;
    // The bot clicked through the screens and shot: there was input to replay.
    EXPECT_NE(recording_.find("\"at\":\"bot\",\"in\":\"button\""), std::string::npos);
}

TEST_F(ReplayProgramTest, OneChangedInputIsFoundAtTheFirstDigestAfterIt) {
    std::vector<std::string> lines = Lines(recording_);
    // The bot's first press (the home screen's Play) lands in a corner where nothing is.
    const std::regex press(R"(^\{"f":([0-9]+),"at":"bot","in":"button","x":[^,]+,"y":[^,]+,)");
    // Stays at -1 if no line matches, which the assertion after the loop turns into a clear
    // failure.
    int64_t changedFrame = -1;
    for (std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, press)) {
            changedFrame = std::stoll(match[1].str());
            // Only the coordinates are replaced. The frame number stays, so the inputs remain in
            // order and the file is still accepted.
            line = std::regex_replace(line, std::regex(R"("x":[^,]+,"y":[^,]+,)"),
                                      R"("x":1.0,"y":1.0,)");
            // Later presses are kept as recorded, so the difference stems from this one.
            break;
        }
    }
    ASSERT_GE(changedFrame, 0) << "no press of the bot in the recording";
    const gametest::ProgramRun run = Replay(Joined(lines));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    std::smatch match;
    const std::regex differs(R"(replay differs at frame ([0-9]+): \w+ )");
    ASSERT_TRUE(std::regex_search(run.output, match, differs)) << run.output;
    const int64_t frame = std::stoll(match[1].str());
    // Digests fall on multiples of 60, so a press changed at frame 130, say, could show at 180 at
    // the earliest.
    EXPECT_GT(frame, changedFrame);
    EXPECT_EQ(frame % 60, 0) << "a digest frame";
}

struct ReplayProgramBadCase {
    std::string name;
    // Applied when the case runs, to the recording shared by the suite, and returns an altered
    // copy.
    std::string (*change)(const std::string& recording);
    std::string message;
};

TEST_F(ReplayProgramTest, OtherTermsAndBrokenFilesAreRefusedPlainly) {
    // The replaced config digest has 16 digits, of which the message shows the first 12. To cut at
    // a line, the search for a newline starts one character before the final one and so finds the
    // end of the line before the last: "a\nb\n" becomes "a\n", and the outcome is gone while the
    // rest stays readable.
    const std::vector<ReplayProgramBadCase> cases = {
        {"another build",
         [](const std::string& r) {
             return std::regex_replace(r, std::regex(R"("build":"[^"]*")"),
                                       R"("build":"0.0.9 Release")");
         },
         "it was recorded by build 0.0.9 Release, this is "},
        {"another config text",
         [](const std::string& r) {
             return std::regex_replace(r, std::regex(R"("level_01.json":"[0-9a-f]+")"),
                                       R"("level_01.json":"0123456789abcdef")");
         },
         "config level_01.json differs from the recording's (digest 0123456789ab, here "},
        {"cut short", [](const std::string& r) { return r.substr(0, r.size() * 2 / 3); },
         "cannot be read"},
        {"cut at a line",
         [](const std::string& r) { return r.substr(0, r.rfind('\n', r.size() - 2) + 1); },
         "without its outcome: it was cut short"},
        {"not a recording", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n"); },
         "line 1 cannot be read (not a recording?)"},
    };
    for (const ReplayProgramBadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const gametest::ProgramRun run = Replay(c.change(recording_));
        // Refused before playing, as opposed to the 3 of a replay that ran and differed.
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST_F(ReplayProgramTest, AFolderWithAnotherSaveIsLeftAsItWas) {
    testsupport::TempFolder data;
    engine::WriteFileAtomic(data / "save.dat", "someone's progress");
    // Calls the program directly because the Replay helper would supply a new data folder, and
    // this one must already hold a save.
    const gametest::ProgramRun run = gametest::RunBowhold(
        "--headless --fast --replay " + Path("r.rec") + " --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("already holds save.dat"), std::string::npos) << run.output;
    EXPECT_EQ(engine::ReadFile(data / "save.dat"), "someone's progress");
}

}  // namespace
