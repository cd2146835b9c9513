/*
 * Checks a platform that appends each event to a local file as one JSON object per line, holding
 * time, name and parameters. The tests write through it and parse the file back, covering value
 * types, personal values left out, the move to a ".1" file at the size limit, and failures. Most
 * of them replace the clock with a function returning "T", which makes the lines and their lengths
 * predictable.
 */
#include "framework/corvane/analytics/JsonLinesAnalyticsPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tests/TempFolder.h"

namespace {

using corvane::analytics::JsonLinesAnalyticsPlatform;

// Parses each line by itself, so a broken line throws and fails the test. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> JsonLinesRead(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct JsonLinesFixture : ::testing::Test {
    testsupport::TempFolder folder;
    std::filesystem::path path = folder / "analytics.jsonl";
    // Uses `path`, so it must stay declared after it. With `folder` on top, the platform is
    // destroyed before the folder is.
    JsonLinesAnalyticsPlatform platform{path, JsonLinesAnalyticsPlatform::kMaxBytes,
                                        [] { return std::string("T"); }};
};

TEST_F(JsonLinesFixture, EachCallIsOneLineWithTimeNameAndTypedParameters) {
    platform.TrackGameEvent("FPS");
    platform.TrackGameEvent("LevelStarted", "level", 4);
    platform.TrackGameEvent("BoosterUsed", "boosterName", std::string("Fire"));
    platform.TrackGameEvent(
        "level_finish",
        {{"result", std::string("Win")}, {"time", 15}, {"level_random", true}, {"playTime", 1.5f}});
    auto lines = JsonLinesRead(path);
    ASSERT_EQ(lines.size(), 4u);
    // Parsed values are compared, so key order and spacing do not matter. An event without
    // parameters still has an empty "params" object.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":"T","name":"FPS","params":{}})"));
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"({"level":4})"));
    EXPECT_EQ(lines[2]["params"], nlohmann::json::parse(R"({"boosterName":"Fire"})"));
    // Numbers and booleans keep their JSON type instead of becoming text. 1.5 is exact in a float,
    // so it compares equal to the parsed double.
    EXPECT_EQ(
        lines[3]["params"],
        nlohmann::json::parse(R"({"result":"Win","time":15,"level_random":true,"playTime":1.5})"));
    EXPECT_EQ(platform.Tags(), (std::vector<std::string>{"LocalFile", "lf", "nimbra"}));
}

TEST_F(JsonLinesFixture, NothingPersonalIsWritten) {
    // Four of the five parameters are dropped by name and "level" stays. "DeviceId" here and
    // "customer-user-id" below show that the match is not tied to one style of spelling.
    platform.TrackGameEvent("install", {{"user_id", std::string("u-42")},
                                        {"DeviceId", std::string("d-7")},
                                        {"campaign_name", std::string("spring (x)")},
                                        {"idfa", std::string("a-1")},
                                        {"level", 2}});
    // Losing its single parameter does not drop the event: the line is written with empty
    // "params".
    platform.TrackGameEvent("attribution", "customer-user-id", std::string("u-42"));
    platform.TrackBusinessEvent("USD", 1.5, {"booster", "fire"}, "shop", "RECEIPT-SECRET",
                                "TRANSACTION-SECRET");
    auto lines = JsonLinesRead(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"({"level":2})"));
    EXPECT_EQ(lines[1]["params"], nlohmann::json::object());
    EXPECT_EQ(lines[2]["name"], "business");
    EXPECT_EQ(lines[2]["params"]["item_id"], "fire");
    // The raw text is searched too, because a value could have been written under a key that the
    // checks above do not look at. "SECRET" covers both the receipt and the transaction.
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    for (const char* secret : {"u-42", "d-7", "spring", "a-1", "SECRET"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST(JsonLinesRotation, AFileThatWouldPassTheLimitMovesAsideKeepingThePreviousOne) {
    testsupport::TempFolder folder;
    auto path = folder / "analytics.jsonl";
    auto older = folder / "analytics.jsonl.1";
    // Each line here is 43 bytes: two fit under 100, the third starts a new file.
    JsonLinesAnalyticsPlatform platform(path, 100, [] { return std::string("T"); });
    // Events 0 and 1 share the first file and event 2 moves it aside. Event 4 moves the file with
    // 2 and 3, which replaces the older one, so 0 and 1 are gone and 4 stands alone in the current
    // file.
    for (int i = 0; i < 5; ++i)
        platform.TrackGameEvent("e", "n", i);
    auto current = JsonLinesRead(path);
    auto previous = JsonLinesRead(older);
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(previous.size(), 2u);
    EXPECT_EQ(previous[0]["params"]["n"], 2);
    EXPECT_EQ(previous[1]["params"]["n"], 3);
    EXPECT_EQ(current[0]["params"]["n"], 4);
    EXPECT_LE(std::filesystem::file_size(path), 100u);
    EXPECT_LE(std::filesystem::file_size(older), 100u);
}

TEST(JsonLinesFailure, AnUnwritableFileFailsOnceNamingItThenStaysQuiet) {
    testsupport::TempFolder folder;
    auto path = folder / "missing" / "analytics.jsonl";
    // The folder "missing" is not there, yet construction must succeed: the error belongs to the
    // first event.
    JsonLinesAnalyticsPlatform platform(path);
    // A try block instead of EXPECT_THROW gives access to the message, which has to contain the
    // path.
    try {
        platform.TrackGameEvent("a");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
    // After the first failure events are dropped without an exception, so the caller is told once
    // rather than at each event.
    EXPECT_NO_THROW(platform.TrackGameEvent("b"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(JsonLinesFailure, BadSettingsAreRefused) {
    // An empty path and a limit of zero bytes are both refused at construction, before an event
    // can arrive.
    EXPECT_THROW(JsonLinesAnalyticsPlatform(""), std::invalid_argument);
    EXPECT_THROW(JsonLinesAnalyticsPlatform("x.jsonl", 0), std::invalid_argument);
}

}  // namespace
