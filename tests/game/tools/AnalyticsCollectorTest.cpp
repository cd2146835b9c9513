/*
 * Runs the analytics collector against the real config server on the loopback address and reads
 * back the events file the server writes. The collector tests queue numbered lines and check which
 * arrive and in what order, both with the server up and with it started late. Another test posts
 * bodies straight to the server to check what it refuses, and the options test needs no server at
 * all. The collector has to be destroyed before the file is read, since its shutdown sends what is
 * still queued.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "framework/corvane/analytics/AnalyticsCollector.h"
#include "framework/corvane/configs/HttpTransfer.h"
#include "game/tools/ConfigServerProcess.h"

namespace fs = std::filesystem;
using corvane::analytics::AnalyticsCollector;
using corvane::analytics::AnalyticsCollectorOptions;

namespace {

// The line ends are stripped, and a file that does not exist gives an empty list instead of an
// error.
std::vector<std::string> CollectorFileLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compact JSON without line breaks, so an event fills one line of the file; the number shows its
// place in the order.
std::string CollectorEvent(int n) {
    return nlohmann::json({{"name", "shot"}, {"params", {{"n", n}}}}).dump();
}

/// A port nothing listens on right now, for a collector that comes up later.
int CollectorFreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port in the zeroed address is 0, which asks the system to pick a free one, and
    // getsockname reads back its choice. The socket does not listen, so it accepts no connections.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(fd);
        throw std::runtime_error("no free port");
    }
    // Closing gives the port up, so that a server can bind it later.
    close(fd);
    // The port is stored in network byte order. Read without the swap on a little-endian machine,
    // 8080 would come out as 36895.
    return ntohs(address.sin_port);
}

struct CollectorFixture : ::testing::Test {
    testsupport::TempFolder folder;
    // Built from folder, which therefore has to be declared above it.
    fs::path events = folder.Path() / "events.jsonl";
    std::vector<std::string> ServerArgs() const {
        return {"--dir", folder.Path().string(), "--events-file", events.string()};
    }
};

TEST_F(CollectorFixture, LinesArriveWholeAndInOrderAcrossBatchesAndTheQuitFlush) {
    std::vector<std::string> expected;
    {
        // The inner scope sets the order of the end: the collector is destroyed first and flushes
        // its last lines while the server still runs, then the server stops, and after that the
        // file is read.
        gametest::ConfigServerProcess server(ServerArgs());
        ASSERT_GT(server.Port(), 0) << server.FirstLine();
        AnalyticsCollectorOptions options;
        options.url = server.Url("/events");
        options.batchLines = 50;
        AnalyticsCollector collector(options);
        // 120 lines: two full batches while running, the last 20 at shutdown.
        for (int n = 0; n < 120; ++n) {
            expected.push_back(CollectorEvent(n));
            collector.Enqueue(expected.back());
        }
    }
    EXPECT_EQ(CollectorFileLines(events), expected);
}

TEST_F(CollectorFixture, ADeadCollectorKeepsTheNewestLinesUpToTheBoundAndSendsThemLater) {
    // Chosen before any server runs, because the collector's address is fixed when it is made.
    const int port = CollectorFreePort();
    AnalyticsCollectorOptions options;
    options.url = "http://127.0.0.1:" + std::to_string(port) + "/events";
    options.batchLines = 4;
    options.maxQueuedLines = 10;
    options.interval = std::chrono::milliseconds(5);
    options.firstRetry = std::chrono::milliseconds(5);
    options.longestRetry = std::chrono::milliseconds(50);
    options.requestTimeout = std::chrono::milliseconds(500);
    auto collector = std::make_unique<AnalyticsCollector>(options);
    for (int n = 0; n < 25; ++n)
        collector->Enqueue(CollectorEvent(n));
    // Nothing can be delivered yet, so of 25 lines the queue keeps 10 and 15 count as dropped.
    EXPECT_EQ(collector->Dropped(), 15u);
    EXPECT_EQ(collector->Sent(), 0u);

    std::vector<std::string> args = ServerArgs();
    // An explicit port keeps ConfigServerProcess from adding its own "--port 0".
    args.insert(args.end(), {"--port", std::to_string(port)});
    gametest::ConfigServerProcess server(args);
    ASSERT_EQ(server.Port(), port) << server.FirstLine();
    // A wait for the retry, not a measure of its speed.
    for (int i = 0; i < 3000 && collector->Sent() < 10; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Ends the collector before the file is read, so that no batch is still on its way.
    collector.reset();

    std::vector<std::string> lines = CollectorFileLines(events);
    ASSERT_EQ(lines.size(), 10u);
    // Oldest lines went first; a batch that was in flight when the queue overflowed is kept,
    // so the ten are in order and end with the newest.
    int last = -1;
    for (const std::string& line : lines) {
        int n = nlohmann::json::parse(line).at("params").at("n").get<int>();
        EXPECT_GT(n, last) << line;
        last = n;
    }
    EXPECT_EQ(last, 24);
}

TEST(CollectorOptions, AnUnusableAddressOrBoundIsRefused) {
    struct Case {
        std::string url;
        size_t batchLines;
        size_t maxQueuedLines;
    };
    // Each row spoils one option and keeps the others usable, so the refusal can be put down to
    // that one.
    for (const Case& c :
         {Case{"ftp://127.0.0.1/events", 50, 1000}, Case{"127.0.0.1:8099/events", 50, 1000},
          Case{"", 50, 1000}, Case{"http://127.0.0.1/events", 0, 1000},
          Case{"http://127.0.0.1/events", 50, 0}}) {
        SCOPED_TRACE(c.url);
        AnalyticsCollectorOptions options;
        options.url = c.url;
        options.batchLines = c.batchLines;
        options.maxQueuedLines = c.maxQueuedLines;
        // The braces matter: with parentheses the statement would declare a variable named options
        // instead of constructing a collector from it.
        EXPECT_THROW(AnalyticsCollector{options}, std::invalid_argument);
    }
}

TEST_F(CollectorFixture, TheServerStoresOnlyBodiesOfJsonObjectLines) {
    gametest::ConfigServerProcess server(ServerArgs());
    ASSERT_GT(server.Port(), 0) << server.FirstLine();
    struct Case {
        std::string name;
        std::string body;
        long status;
        std::string answer;
    };
    // Two rows begin with a good line and still may store nothing, so a body is taken whole or not
    // at all. The last one is 1,048,576 spaces and two characters, two bytes over the cap.
    const std::vector<Case> cases = {
        {"not JSON", "{\"n\":1}\nnot json\n", 400, "line 2 is not a JSON object"},
        {"an array", "[1,2]\n", 400, "line 1 is not a JSON object"},
        {"a cut-off object", "{\"n\":1}\n{\"n\":\n", 400, "line 2 is not a JSON object"},
        {"over the cap", std::string(1 << 20, ' ') + "{}", 413, "over 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        corvane::configs::HttpRequest request;
        request.url = server.Url("/events");
        request.contentType = "application/x-ndjson";
        request.body = c.body;
        corvane::configs::HttpAnswer answer = corvane::configs::PerformHttp(request);
        // A refusal with status 400 or 413 is still a completed transfer; without an answer the
        // checks below would have nothing to look at.
        ASSERT_TRUE(answer.Completed()) << answer.transferError;
        EXPECT_EQ(answer.status, c.status);
        EXPECT_NE(answer.body.find(c.answer), std::string::npos) << answer.body;
        EXPECT_FALSE(fs::exists(events)) << "nothing appended";
    }
    corvane::configs::HttpRequest good;
    good.url = server.Url("/events");
    good.contentType = "application/x-ndjson";
    // Mixes a CRLF ending, an empty line and a last line with no ending. Both objects are stored,
    // without the carriage return or the blank line.
    good.body = "{\"n\":1}\r\n\n{\"n\":2}";
    EXPECT_EQ(corvane::configs::PerformHttp(good).status, 204);
    EXPECT_EQ(CollectorFileLines(events), (std::vector<std::string>{"{\"n\":1}", "{\"n\":2}"}));
}

}  // namespace
