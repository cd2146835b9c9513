/*
 * Saves and loads render environments through the two commands and compares the outcome with known
 * settings. Each run makes a new command, so a save can reach a later load only through the
 * storage, whose update events are recorded along the way.
 */
#include "game/bowhold/environment/EnvironmentSettingsCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/environment/EnvironmentFixture.h"
#include "gameplay/talvo/environment/EnvironmentSettingsStorage.h"

namespace {

using engine::RenderEnvironment;
using game::bowhold::LoadEnvironmentSettingsCommand;
using game::bowhold::SaveEnvironmentSettingsCommand;
using talvo::environment::EnvironmentSettingsStorage;
using Strings = std::vector<std::string>;

class EnvironmentSettingsCommandsTest : public envtest::EnvironmentTest {
protected:
    template <typename C>
    void Run() {
        auto command = std::make_shared<C>(storage);
        engine::Task<void> task = command->Execute();
        // ASSERT_TRUE needs a void function and returns from Run alone; the calling test goes on.
        ASSERT_TRUE(task.IsDone()) << "finishes synchronously";
    }

    std::shared_ptr<EnvironmentSettingsStorage> storage =
        std::make_shared<EnvironmentSettingsStorage>();
    std::vector<bool> updates;
    // Declared after storage and updates because members are initialized in this order and the
    // subscription uses both.
    engine::Subscription listening =
        storage->OnUpdated.Subscribe([this](bool empty) { updates.push_back(empty); });
};

TEST_F(EnvironmentSettingsCommandsTest, LoadingWithNothingStoredAppliesNothing) {
    // Dusk is applied first so that a load that changed anything would show up as a difference.
    RenderEnvironment::Apply(dusk);
    Run<LoadEnvironmentSettingsCommand>();
    EXPECT_EQ(DifferencesFrom(dusk), Strings{});
    EXPECT_TRUE(updates.empty());
}

TEST_F(EnvironmentSettingsCommandsTest, LoadingRestoresTheSavedEnvironmentSunIncluded) {
    RenderEnvironment::Apply(day);
    Run<SaveEnvironmentSettingsCommand>();
    EXPECT_EQ(updates, std::vector<bool>{false});
    EXPECT_EQ(storage->GetSavedSettings()->SourceScene, "Game");

    // The second pass shows that loading does not use up the snapshot; dusk is applied before each
    // load so that the return to day is visible.
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        RenderEnvironment::Apply(dusk);
        Run<LoadEnvironmentSettingsCommand>();
        EXPECT_EQ(DifferencesFrom(day), Strings{});
    }
}

TEST_F(EnvironmentSettingsCommandsTest, ALaterSaveReplacesTheEarlierSnapshot) {
    RenderEnvironment::Apply(day);
    Run<SaveEnvironmentSettingsCommand>();
    RenderEnvironment::Apply(dusk);
    Run<SaveEnvironmentSettingsCommand>();
    RenderEnvironment::Apply(day);

    Run<LoadEnvironmentSettingsCommand>();

    EXPECT_EQ(DifferencesFrom(dusk), Strings{});
    // One entry for each save, both flagged as not empty; the load adds none.
    EXPECT_EQ(updates, (std::vector<bool>{false, false}));
}

}  // namespace
