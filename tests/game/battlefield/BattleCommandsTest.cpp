/*
 * Tests the two commands that bring a level into battle: one finds the level view on the current
 * area, the other starts the battlefield director. The prepare tests go through the real
 * LevelViewProvider, fed by a level parent whose area the test picks, and read failures from the
 * returned task. The start test uses a provider with a fixed level view and a real director, and
 * looks at the orders an enemy received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "game/battlefield/BattlefieldFixture.h"
#include "game/bowhold/battlefield/BattleCommands.h"
#include "game/bowhold/battlefield/LevelViewProvider.h"
#include "game/bowhold/targets/AttackTarget.h"
#include "game/levelbased/levels/Area.h"
#include "game/levelbased/levels/ILevelParent.h"

namespace {

using game::bowhold::LevelViewProvider;
using game::bowhold::PrepareLevelViewCommand;
using game::bowhold::StartLevelCommand;

/// A level parent whose area is set by the test.
struct FixedLevelParent : game::levelbased::ILevelParent {
    // The type is written in full because the method Area() hides its name inside this struct.
    game::levelbased::Area* area = nullptr;
    game::levelbased::Area* Area() const override { return area; }
    // This and the other tasks are already complete, so nothing here can make a caller wait.
    engine::Task<void> PreloadLevel(std::shared_ptr<game::levelbased::Level>) override {
        return engine::CompletedTask();
    }
    engine::Task<void> SetLevel(std::shared_ptr<game::levelbased::Level>) override {
        return engine::CompletedTask();
    }
    engine::Task<void> TryCleanUp() override { return engine::CompletedTask(); }
};

// Adds the level parent, its provider and the level view provider to the battlefield fixture.
// Tests may replace the two providers, and Prepare() uses whichever is current.
class BattleCommandsTest : public battlefieldtest::BattlefieldTest {
protected:
    /// An area named "Meadow", with a level view on its root when `withView`.
    game::levelbased::Area* MakeArea(bool withView) {
        engine::GameObject* root = world.CreateObject("Meadow");
        auto* area = root->AddComponent<game::levelbased::Area>();
        area->AreaId = "Meadow";
        if (withView)
            root->AddComponent<game::bowhold::LevelView>();
        return area;
    }

    /// What running the prepare command reports: "" on success, else the error's text.
    std::string Prepare() {
        // A new command each time, so Prepare() can be called repeatedly within a test.
        auto command = std::make_shared<PrepareLevelViewCommand>(provider);
        engine::Task<void> task = command->Execute();
        // Keeps Result() from being asked of an unfinished task; the text returned matches none of
        // the expected answers.
        if (!task.IsDone())
            return "not done";
        try {
            // Result() rethrows an error the task holds. Only runtime errors are turned into text;
            // another kind of exception would escape and fail the test.
            task.Result();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    // Declared before `provider`, whose initialiser uses it.
    std::shared_ptr<game::levelbased::LevelParentProvider> parents =
        std::make_shared<game::levelbased::LevelParentProvider>();
    std::shared_ptr<LevelViewProvider> provider = std::make_shared<LevelViewProvider>(parents);
    FixedLevelParent parent;
};

TEST_F(BattleCommandsTest, PreparingFindsTheLevelViewOnTheCurrentArea) {
    // The parent is registered while its area is still null, which works because the area is asked
    // for when the command runs.
    parents->Registry(parent);
    parent.area = MakeArea(true);

    EXPECT_EQ(Prepare(), "");
    EXPECT_EQ(provider->Level(),
              parent.area->GetGameObject().GetComponent<game::bowhold::LevelView>());
}

TEST_F(BattleCommandsTest, PreparingWithoutALevelViewFailsThroughTheTaskNamingWhatIsMissing) {
    struct Case {
        const char* name;
        bool registered;
        bool area;
        const char* problem;
    };
    // The cases go one step further each time: no parent, a parent without an area, then an area
    // without a view. Each must be reported with its own message.
    const Case cases[] = {
        {"no level parent", false, false, "no level parent is registered"},
        {"no area", true, false, "the level parent holds no area"},
        {"an area without a view", true, true, "The area 'Meadow' has no level view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New providers for each case, so a parent registered or a level found earlier can't carry
        // over. The level view provider has to be rebuilt too, as it was given the old `parents`.
        parents = std::make_shared<game::levelbased::LevelParentProvider>();
        provider = std::make_shared<LevelViewProvider>(parents);
        if (c.registered)
            parents->Registry(parent);
        parent.area = c.area ? MakeArea(false) : nullptr;
        // The second Prepare() runs only when the check fails, to print the text that was
        // returned.
        EXPECT_NE(Prepare().find(c.problem), std::string::npos) << Prepare();
        // A failed prepare must leave no level behind.
        EXPECT_EQ(provider->Level(), nullptr);
    }
}

TEST_F(BattleCommandsTest, StartingTheLevelDirectsAtOnceAndDoesNotHoldItsSequence) {
    auto levels = std::make_shared<battlefieldtest::FixedLevelViewProvider>();
    auto director =
        std::make_shared<game::bowhold::BattlefieldDirector>(targets, bus, levels, routineProvider);
    game::bowhold::EnemiesParent* enemies = MakeEnemies({"EnemyMelee"}, {{10, 0, 0}});
    // The units have to exist before the director starts, since the test expects an order from its
    // very first update.
    enemies->SpawnUnits();
    levels->level = MakeLevelView(*enemies);
    game::bowhold::AttackTarget wall(nullptr, game::bowhold::TargetOwner::Player, {0, 0, 0});
    // Without a target to attack the enemy would get no order.
    targets->Add(wall);

    auto command = std::make_shared<StartLevelCommand>(director);
    engine::Task<void> task = command->Execute();
    // Directing goes on over later frames, yet the task is complete at once, so a sequence that
    // awaits this command moves on.
    EXPECT_TRUE(task.IsDone());
    // No frame has been run, so this order was given inside Execute() itself.
    EXPECT_EQ(Enemy(*enemies, 0).attacker->orders.size(), 1u);
    // Ends the directing while `wall`, a local that the targets refer to, still exists.
    director->Dispose();
}

}  // namespace
