#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../../TempFolder.h"
#include "../RunProgram.h"

namespace {

// The real program, headless on the fast clock, with the bot at the pointer: it plays the
// first level through aiming, volleys and the camera's return of the aim, wins it and says so
// in the one line a level's end gets, with the coins the level paid into the wallet, its shots,
// the kills and the castle's health left.
TEST(AutoplayProgramTest, TheBotWinsTheFirstLevelAndLogsIt) {
    testsupport::TempFolder data;
    gametest::ProgramRun run = gametest::RunBowhold(
        "--headless --fast --autoplay --seed 3 --frames 7200 --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::regex line(
        R"(autoplay: level 1 \(([^)]+)\) (won|lost) in [0-9]+\.[0-9] s, \+([0-9]+) coins, wallet ([0-9]+), )"
        R"(([0-9]+) shots, ([0-9]+) kills, castle health ([0-9]+)/([0-9]+))");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.output, match, line)) << run.output;
    EXPECT_EQ(match[2].str(), "won") << match[0].str();
    EXPECT_GT(std::stoi(match[3].str()), 0) << "a won level pays: " << match[0].str();
    EXPECT_GE(std::stoi(match[4].str()), std::stoi(match[3].str())) << match[0].str();
    EXPECT_GE(std::stoi(match[5].str()), 1) << "the bot shot: " << match[0].str();
    EXPECT_GE(std::stoi(match[6].str()), 1) << "a won level's enemies fell: " << match[0].str();
    const int health = std::stoi(match[7].str());
    EXPECT_GT(health, 0) << "a won level leaves the castle standing: " << match[0].str();
    EXPECT_LE(health, std::stoi(match[8].str())) << match[0].str();
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

}  // namespace
