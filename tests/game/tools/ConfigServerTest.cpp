/*
 * Tests the built config server from outside, as a separate program. One test fills a folder,
 * starts the server on it and fetches the values with the game's own download code. The other runs
 * command lines that end at once and checks their exit code and output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/corvane/configs/RemoteConfigService.h"
#include "game/RunProgram.h"
#include "game/tools/ConfigServerProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(ConfigServerTest, ServesTheFolderInTheWireFormatTheGameReads) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path dir =
        fs::temp_directory_path() / ("bowhold-config-server-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the server starts.
    std::ofstream(dir / "wallet_defaults.json") << R"({"coins": 500})";
    std::ofstream(dir / "levels_order.json") << R"({"tutorial": [1]})";
    std::ofstream(dir / "notes.md") << "not a config text";
    {
        // Scoped so that the server has stopped before its folder is removed.
        gametest::ConfigServerProcess server({"--dir", dir.string()});
        ASSERT_GT(server.Port(), 0) << "first line: " << server.FirstLine();
        corvane::configs::RemoteConfigOptions options;
        options.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
        std::atomic<bool> cancel{false};
        auto values = corvane::configs::RemoteConfigService::Download(options, cancel);
        // Three files were written, but notes.md is not served. The keys are the file names
        // without ".json".
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(values.at("wallet_defaults"), R"({"coins": 500})");
        EXPECT_EQ(values.at("levels_order"), R"({"tutorial": [1]})");
    }
    fs::remove_all(dir);
}

TEST(ConfigServerTest, AnswersItsCommandLineWithoutServing) {
    struct Case {
        std::string args;
        int exitCode;
        std::string output;
    };
    // The output is matched as a part of the whole, so the help text can be checked piece by piece
    // in several rows. A row must not be a valid command to serve, because the program would then
    // keep running and the test would wait for it.
    const std::vector<Case> cases = {
        {"--help", 0, "Usage: bowhold-config-server [OPTIONS]"},
        {"-h", 0, "--dir DIR REQUIRED"},
        {"--help", 0, "--events-file PATH"},
        {"", 2, "--dir is required"},
        {"--port 8099", 2, "--dir is required"},
        {"--dir /nonexistent/bowhold", 2, "--dir: Directory does not exist: /nonexistent/bowhold"},
        {"--dir . --port 70000", 2, "--port: Value 70000 not in range 0 to 65535"},
        {"--dir . --port http", 2, "--port: Value http not in range 0 to 65535"},
        {"--dir . --verbose", 2, "The following argument was not expected: --verbose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The two literals are joined at compile time, and adding the arguments then makes a
        // std::string.
        gametest::ProgramRun run = gametest::RunCommand(BOWHOLD_CONFIG_SERVER " " + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
}

}  // namespace
