#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "game/RunProgram.h"

namespace {

/// The scenes opened with `--scene` to look at content: every scene but the three of the normal
/// start, which the boot tests run.
std::vector<std::string> LookScenes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(BOWHOLD_ASSETS "/Scenes")) {
        std::string name = entry.path().stem().string();
        if (name != "Splash" && name != "Loader" && name != "Game")
            names.push_back(name);
    }
    return names;
}

class LookScenesTest : public testing::TestWithParam<std::string> {};

// A castle or unit shown outside the battle must not ask for the battle's services.
TEST_P(LookScenesTest, OpensAndRunsWithoutAnError) {
    testsupport::TempFolder folder;
    gametest::ProgramRun run = gametest::RunBowhold("--headless --frames 30 --scene " + GetParam() +
                                                    " --data-dir " + folder.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LookScenesTest, testing::ValuesIn(LookScenes()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
