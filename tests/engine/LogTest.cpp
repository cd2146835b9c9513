#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace {

struct TagCase {
    std::string input;
    std::string stripped;
    std::string ansi;
};

TEST(LogTest, ColourTagsAreStrippedOrTurnedIntoAnsi) {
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

    capture.Sink().Clear();
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Log::Info("dropped");
    engine::Log::Error("kept");
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    entries = capture.Sink().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
}

TEST(LogTest, ScopedCaptureRestoresTheSinksItFound) {
    auto outer = std::make_shared<engine::CaptureSink>();
    engine::ScopedLogCapture quiet;
    engine::Log::AddSink(outer);
    {
        engine::ScopedLogCapture inner;
        engine::Log::Info("inner only");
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
    engine::Log::RemoveSink(outer);
}

TEST(LogTest, CaptureThatKeepsTheSinksDoesNotDuplicateThem) {
    engine::ScopedLogCapture quiet;
    {
        engine::ScopedLogCapture loud(false);
        engine::Log::Info("both");
        EXPECT_EQ(loud.Sink().Entries().size(), 1u);
    }
    engine::Log::Info("once");
    EXPECT_EQ(quiet.Sink().Entries().size(), 2u);
}

TEST(LogTest, FileSinkWritesTagFreeLines) {
    auto path = std::filesystem::temp_directory_path() /
                ("bowhold-log-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    std::filesystem::remove(path);
    {
        engine::ScopedLogCapture quiet;
        auto file = std::make_shared<engine::FileSink>(path.string());
        engine::Log::AddSink(file);
        engine::Log::Error("<color=red>Error installing</color> Core");
        engine::Log::Info("second");
        engine::Log::RemoveSink(file);
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[error] Error installing Core\n[info] second\n");
    std::filesystem::remove(path);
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
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(capture.Sink().Entries().size(), 400u);
}

}  // namespace
