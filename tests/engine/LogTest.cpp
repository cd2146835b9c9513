/*
 * Tests the log from text handling up to files: colour tags, positional formatting, capture sinks,
 * and the file sink with its move to a ".1" file. Log is used through static calls, so its sinks
 * and minimum level are shared by whatever runs in the process. The tests therefore work inside a
 * ScopedLogCapture, which puts the earlier sinks back when it ends, and take out by hand the sinks
 * they add themselves. The file tests write through a FileSink and read the result back from disk
 * with the time stamps checked and cut off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;

// One input with both expected results, so that stripping and ANSI conversion are held to the same
// idea of what a tag is.
struct TagCase {
    std::string input;
    std::string stripped;
    std::string ansi;
};

TEST(LogTest, ColourTagsAreStrippedOrTurnedIntoAnsi) {
    // Hex colours become decimal parts, #ff8000 giving 255;128;0, and the last two digits of an
    // eight-digit colour are ignored. An unknown colour emits no start code, yet its closing tag
    // still emits the reset. Other tags and a tag without its ">" stay as plain text.
    const std::vector<TagCase> cases = {
        {"plain", "plain", "plain"},
        {"<color=green>ok</color>", "ok", "\x1b[32mok\x1b[0m"},
        {"a <color=red>b</color> c <color=yellow>d</color>", "a b c d",
         "a \x1b[31mb\x1b[0m c \x1b[33md\x1b[0m"},
        {"<color=#ff8000>x</color>", "x", "\x1b[38;2;255;128;0mx\x1b[0m"},
        {"<color=#FF800080>x</color>", "x", "\x1b[38;2;255;128;0mx\x1b[0m"},
        {"<color=unknown>x</color>", "x", "x\x1b[0m"},
        {"<color=#zz0000>x</color>", "x", "x\x1b[0m"},
        {"1 < 2 <b>bold</b>", "1 < 2 <b>bold</b>", "1 < 2 <b>bold</b>"},
        {"<color=red unclosed", "<color=red unclosed", "<color=red unclosed"},
        {"<color=red></color>", "", "\x1b[31m\x1b[0m"},
        {"", "", ""},
    };
    for (const TagCase& c : cases) {
        EXPECT_EQ(engine::StripColourTags(c.input), c.stripped) << c.input;
        EXPECT_EQ(engine::ColourTagsToAnsi(c.input), c.ansi) << c.input;
    }
}

TEST(LogTest, FormatIndexedReplacesPositionalArguments) {
    struct Case {
        std::string pattern;
        std::vector<std::string> args;
        std::string expected;
    };
    // A placeholder that can't be resolved stays in the text as written: an index past the
    // arguments, empty or non-numeric braces, a lone brace, or a number too long for an integer
    // type.
    const std::vector<Case> cases = {
        {"{0} of {1}", {"a", "b"}, "a of b"},
        {"{1}{0}{1}", {"x", "y"}, "yxy"},
        {"Command: {0} was canceled. Commands:\n{1}\nwere skipped",
         {"C", "D\nE"},
         "Command: C was canceled. Commands:\nD\nE\nwere skipped"},
        {"{2} missing", {"a"}, "{2} missing"},
        {"{} {x} {", {"a"}, "{} {x} {"},
        {"{99999999999999999999999}", {"a"}, "{99999999999999999999999}"},
        {"{0}", {"{1}"}, "{1}"},  // arguments are not formatted again
        {"no args", {}, "no args"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::FormatIndexed(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(LogTest, FormatConvertsArguments) {
    EXPECT_EQ(engine::Format("{0}/{1}/{2}", 3, std::string("s"), "c"), "3/s/c");
    EXPECT_EQ(engine::Format("{0} {1}", 0.5f, 2.25), "0.5 2.25");
    // Booleans are written with a capital letter, unlike the "true" and "false" of the standard
    // streams.
    EXPECT_EQ(engine::Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(engine::Format("{0}", std::string_view("view")), "view");
}

TEST(LogTest, CaptureSinkKeepsEntriesAboveTheMinimumLevel) {
    engine::ScopedLogCapture capture;
    engine::Log::Info("<color=green>started</color>");
    engine::Log::Warning("careful");
    engine::Log::Error("broken");
    auto entries = capture.Sink().Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, "<color=green>started</color>");  // tags are kept for sinks
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Warning, "care"));
    EXPECT_FALSE(capture.Sink().Contains(engine::LogLevel::Error, "care"));

    // Emptied so that the count below covers only what is logged under the raised level.
    capture.Sink().Clear();
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Log::Info("dropped");
    engine::Log::Error("kept");
    // Lowered again before the next ASSERT, which leaves the test at once on failure and would
    // otherwise keep later Info lines suppressed.
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    entries = capture.Sink().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
}

TEST(LogTest, ScopedCaptureRestoresTheSinksItFound) {
    auto outer = std::make_shared<engine::CaptureSink>();
    // Replaces the sinks found at the start; `outer` is then added beside the capture's own sink,
    // so two sinks are active when `inner` begins.
    engine::ScopedLogCapture quiet;
    engine::Log::AddSink(outer);
    {
        engine::ScopedLogCapture inner;
        engine::Log::Info("inner only");
        // While `inner` lives it is the only receiver, so this line must reach neither `outer` nor
        // `quiet`; their counts of one below prove it.
        EXPECT_EQ(inner.Sink().Entries().size(), 1u);
    }
    engine::Log::Info("outer again");
    auto seen = outer->Entries();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, "outer again");
    EXPECT_EQ(quiet.Sink().Entries().size(), 1u);

    // A sink added while a capture is active survives it.
    auto added = std::make_shared<engine::CaptureSink>();
    {
        engine::ScopedLogCapture inner;
        engine::Log::AddSink(added);
    }
    engine::Log::Info("after");
    EXPECT_EQ(added->Entries().size(), 1u);
    engine::Log::RemoveSink(added);
    // A sink added during a capture survives it, so `outer` would stay registered after `quiet`
    // ends unless it is removed here.
    engine::Log::RemoveSink(outer);
}

TEST(LogTest, CaptureThatKeepsTheSinksDoesNotDuplicateThem) {
    engine::ScopedLogCapture quiet;
    {
        // Passing false leaves the existing sinks active, so "both" reaches `loud` and `quiet`
        // alike.
        engine::ScopedLogCapture loud(false);
        engine::Log::Info("both");
        EXPECT_EQ(loud.Sink().Entries().size(), 1u);
    }
    engine::Log::Info("once");
    // One entry from inside the block and one after it. If the end of `loud` added the old sinks a
    // second time, "once" would arrive twice and the count would be 3.
    EXPECT_EQ(quiet.Sink().Entries().size(), 2u);
}

/// A fresh folder for log files.
class LogFileTest : public ::testing::Test {
protected:
    /// Writes `lines` through a sink that lives for this call only, as one run of the program.
    void Run(const std::vector<std::string>& lines) {
        engine::ScopedLogCapture quiet;
        // Constructing the sink is what counts as a program start: this is when an earlier log may
        // be moved to ".1".
        auto file = std::make_shared<engine::FileSink>(path_.string());
        engine::Log::AddSink(file);
        for (const std::string& line : lines)
            engine::Log::Info(line);
        // The end of the capture would not take the sink out, and it would then go on writing the
        // lines of the next run too.
        engine::Log::RemoveSink(file);
    }

    /// The file's lines without their time stamps; a line without one fails the test. Every
    /// stamp must be the local time of now, give or take a minute.
    static std::vector<std::string> Lines(const fs::path& path) {
        // Group 1 is the date and time down to the second, group 2 the text after the stamp. The
        // milliseconds must be present but stay outside the groups, as std::get_time has no field
        // for them.
        static const std::regex kLine(R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\.\d{3} (.*))");
        // A missing file simply yields no lines, which lets a test expect an empty list for a ".1"
        // file that does not exist yet.
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_match(line, match, kLine)) {
                ADD_FAILURE() << "no time stamp in '" << line << "' of " << path;
                continue;
            }
            std::tm local{};
            std::istringstream(match[1].str()) >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
            // Lets mktime work out whether daylight saving applies; the zero left by the
            // initialiser would claim that it does not and could shift the result by an hour.
            local.tm_isdst = -1;
            EXPECT_LE(std::abs(std::difftime(std::mktime(&local), std::time(nullptr))), 60.0)
                << line;
            lines.push_back(match[2].str());
        }
        return lines;
    }

    // The order of these three members matters: `folder_` refers into `temp_`, and `path_` is
    // built from `folder_`.
    testsupport::TempFolder temp_;
    const fs::path& folder_ = temp_.Path();
    const fs::path path_ = folder_ / "bowhold.log";
};

TEST_F(LogFileTest, LinesAreTagFreeAndStampedWithTheLocalTime) {
    {
        engine::ScopedLogCapture quiet;
        auto file = std::make_shared<engine::FileSink>(path_.string());
        engine::Log::AddSink(file);
        // Sinks receive the message with its tags, so the file sink has to strip them itself
        // before writing.
        engine::Log::Error("<color=red>Error installing</color> Core");
        engine::Log::Warning("careful");
        engine::Log::Info("second");
        engine::Log::RemoveSink(file);
    }
    EXPECT_EQ(Lines(path_), (std::vector<std::string>{"[error] Error installing Core",
                                                      "[warning] careful", "[info] second"}));
}

TEST_F(LogFileTest, EachStartKeepsThePreviousRunAsDotOne) {
    // What one run logs, and what the current and the ".1" file must hold after it.
    struct Step {
        std::vector<std::string> written;
        std::vector<std::string> current;
        std::vector<std::string> previous;
    };
    // The third run logs nothing: its empty file must not push the second run's log out.
    const std::vector<Step> runs = {
        {{"first"}, {"[info] first"}, {}},
        {{"second", "again"}, {"[info] second", "[info] again"}, {"[info] first"}},
        {{}, {}, {"[info] second", "[info] again"}},
        {{"fourth"}, {"[info] fourth"}, {"[info] second", "[info] again"}},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        Run(runs[i].written);
        EXPECT_EQ(Lines(path_), runs[i].current);
        EXPECT_EQ(Lines(folder_ / "bowhold.log.1"), runs[i].previous);
    }
    // Only one earlier run is kept; an older one is replaced, not renumbered.
    EXPECT_FALSE(fs::exists(folder_ / "bowhold.log.2"));
}

TEST_F(LogFileTest, AFileReachingOneMebibyteMovesToDotOneAndLosesNoLine) {
    const std::string line(100, 'x');
    // One and a half times the limit in message text: 3 * 1048576 / 2 / 100 = 15728 lines. On disk
    // each takes 132 bytes (24 of stamp, 7 of "[info] ", 100 of text, 1 newline), about 2.08
    // million in all. That is more than one full file but less than two, so exactly one move
    // happens; a second would overwrite the first ".1" and lose lines.
    const size_t count = 3 * engine::FileSink::kMaxBytes / 2 / line.size();
    Run(std::vector<std::string>(count, line));
    fs::path previous = folder_ / "bowhold.log.1";
    EXPECT_LE(fs::file_size(previous), engine::FileSink::kMaxBytes);
    // The file moves when the next line no longer fits, so less than one 132-byte line may be left
    // free; 200 leaves some room above that.
    EXPECT_GT(fs::file_size(previous), engine::FileSink::kMaxBytes - 200) << "moved too early";
    EXPECT_LT(fs::file_size(path_), engine::FileSink::kMaxBytes);
    EXPECT_EQ(Lines(previous).size() + Lines(path_).size(), count);
}

TEST_F(LogFileTest, AFileThatCannotBeReopenedAfterMovingEndsFileLoggingWithOneNotice) {
    engine::ScopedLogCapture capture;
    // With a limit of 64 bytes "kept" fits, at 24 + 7 + 4 + 1 = 36 bytes, while a 40-character
    // line takes 72 and forces a move straight away.
    auto file = std::make_shared<engine::FileSink>(path_.string(), 64);
    engine::Log::AddSink(file);
    engine::Log::Info("kept");
    // The open file is unlinked and its name taken by a folder, so reopening it fails.
    fs::remove(path_);
    fs::create_directory(path_);
    const std::string line(40, 'x');
    for (int i = 0; i < 5; ++i)
        engine::Log::Info(line);
    // With the folder gone the name is free again, so a sink that kept trying would create the
    // file now; the check below shows that it does not.
    fs::remove(path_);
    engine::Log::Info(line);
    engine::Log::RemoveSink(file);
    EXPECT_FALSE(fs::exists(path_)) << "file logging went on after failing";
    std::vector<std::string> warnings;
    for (const engine::LogEntry& entry : capture.Sink().Entries()) {
        if (entry.level == engine::LogLevel::Warning)
            warnings.push_back(entry.message);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Logging to " + path_.string() + " stopped"), std::string::npos)
        << warnings[0];
    // One "kept", five lines in the loop, one after it and the single warning make 8.
    EXPECT_EQ(capture.Sink().Entries().size(), 8u) << "every line still reaches the others";
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheFileIsAnError) {
    // A regular file takes the place of the parent folder, so the log can't be created below it.
    std::ofstream(folder_ / "file") << "not a folder";
    EXPECT_THROW(engine::FileSink((folder_ / "file" / "bowhold.log").string()), std::runtime_error);
}

TEST(LogTest, LoggingFromSeveralThreadsKeepsEveryEntry) {
    engine::ScopedLogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i)
                engine::Log::Info("line");
        });
    }
    // Every thread must be joined before the entries are counted, and a std::thread destroyed
    // while still joinable would end the program.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(capture.Sink().Entries().size(), 400u);
}

}  // namespace
