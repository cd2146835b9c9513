/*
 * Checks that three waiting commands each last as long as their own level setting, measured in
 * game time. Each case pairs a setting with a command built by the container; the test sets that
 * one delay, starts the command and steps frames to just before and just after the expected end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/levelbased/levels/LevelCommands.h"
#include "game/levels/LevelsFixture.h"

namespace levelstest {
namespace {

class LevelCommandsTest : public LevelsTest {
protected:
    LevelCommandsTest() { Build(); }
};

TEST_F(LevelCommandsTest, WaitsLastTheirDelayInScaledGameTime) {
    struct Case {
        const char* name;
        // A pointer to member, so that the loop can set a different delay for each case.
        float configs::LevelSettings::*delay;
        std::function<std::shared_ptr<corvane::commands::ICommand>(engine::Container&)> make;
    };
    const Case cases[] = {
        {"preview", &configs::LevelSettings::LevelPreviewDelay,
         [](auto& c) { return c.template Instantiate<lb::WaitPreviewCommand>(); }},
        {"after completing", &configs::LevelSettings::LevelCompleteDelay,
         [](auto& c) { return c.template Instantiate<lb::WaitAfterLevelCompletingCommand>(); }},
        {"after failing", &configs::LevelSettings::LevelFailDelay,
         [](auto& c) { return c.template Instantiate<lb::WaitAfterLevelFailingCommand>(); }},
    };
    // At half speed game time and real time come apart, so a wait that counted real seconds would
    // end too early.
    engine.GetTime().timeScale = 0.5f;
    for (const Case& c : cases) {
        // Clears the delay set by the previous case.
        levelConfigs->LevelSettings = {};
        levelConfigs->LevelSettings.LevelEndDelay = 9.0f;  // read by nothing
        levelConfigs->LevelSettings.*c.delay = 0.2f;
        engine::Task<void> waiting = c.make(container)->Execute();
        Step(15);  // 0.3 s of real time, 0.15 s of game time
        EXPECT_FALSE(waiting.IsDone()) << c.name;
        // 22 steps in total make 0.44 s of real time and 0.22 s of game time, just past the delay
        // of 0.2 s.
        Step(7);
        EXPECT_TRUE(waiting.IsDone()) << c.name;
    }
}

}  // namespace
}  // namespace levelstest
