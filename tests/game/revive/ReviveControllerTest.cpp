/*
 * Checks when a revive may be offered, with a real signal bus and config but a level provider set
 * by hand. The tests change the config and the provider's fields directly, ask `CanRevive`, and
 * move the controller's counters through `ApplyReviving` and the level signals. Two limits are
 * covered: the revives per attempt, which a level ending resets, and the levels to wait after one
 * won with a revive. The fixture declares the signals on the bus before it initializes the
 * controller.
 */
#include "game/levelbased/revive/ReviveController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/di/SignalBus.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using game::configs::LevelOrderType;
using namespace game::levelbased;

/// Levels by number; the tutorial ones are listed.
struct ReviveLevels : ILevelProvider {
    int number = 1;
    bool tutorial = false;
    bool none = false;

    int CurrentLevelNumber() const override { return number; }
    std::shared_ptr<Level> CurrentLevel() const override {
        if (none)
            return nullptr;
        // A new level is built on each call, so a change of `number` or `tutorial` shows in the
        // very next `CanRevive`.
        auto level = std::make_shared<Level>();
        level->LevelNumber = number;
        level->Config = std::make_shared<game::configs::LevelConfig>();
        level->Config->Order.Type = tutorial ? LevelOrderType::Tutorial : LevelOrderType::Main;
        return level;
    }
    void MoveToNext() override { ++number; }
    void MoveTo(int levelNumber) override { number = levelNumber; }
    std::shared_ptr<Level> GetLevelByNumber(int) override { return CurrentLevel(); }
};

class ReviveControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeclareLevelSignals(*bus);
        // The tests start from one revive per attempt and no wait between proposals, and override
        // what they need.
        configs->ReviveConfig = {5.0f, 1, 0};
        controller.Inject(levels, bus, configs);
        controller.Initialize();
    }
    /// Plays the current level to a win, the provider moving on as the level flow does.
    void Complete() {
        bus->Fire(LevelStarted{});
        bus->FireWithInterfaces(LevelCompleting{});
        // The number moves only after `LevelCompleting` has been fired, so the controller still
        // finds the won level as the current one while it handles the signal.
        levels->MoveToNext();
    }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<ReviveLevels> levels = std::make_shared<ReviveLevels>();
    std::shared_ptr<game::configs::LevelBasedConfigs> configs =
        std::make_shared<game::configs::LevelBasedConfigs>();
    ReviveController controller;
};

TEST_F(ReviveControllerTest, OffersWithinTheLimitPerAttemptAndNeverOnATutorial) {
    // In the tutorial row none of the three revives is used, so only the level's type can cause
    // the refusal.
    const struct {
        const char* name;
        int perAttempt;
        int used;
        bool tutorial;
        bool expected;
    } cases[] = {
        {"first fail of an attempt", 1, 0, false, true},
        {"the one revive taken", 1, 1, false, false},
        {"two allowed, one taken", 2, 1, false, true},
        {"none allowed", 0, 0, false, false},
        {"tutorial level", 3, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configs->ReviveConfig.RevivesPerAttempt = c.perAttempt;
        // The cases share one controller and no level ending is fired between them, so the count
        // is cleared by hand.
        controller.revivingUsed = 0;
        levels->tutorial = c.tutorial;
        for (int i = 0; i < c.used; ++i)
            controller.ApplyReviving();
        EXPECT_EQ(controller.CanRevive(), c.expected);
    }
}

TEST_F(ReviveControllerTest, AnyLevelEndingStartsTheCountPerAttemptAgain) {
    const struct {
        const char* name;
        void (*fire)(engine::SignalBus&);
    } endings[] = {
        {"failing", [](engine::SignalBus& b) { b.FireWithInterfaces(LevelFailing{}); }},
        {"restarting", [](engine::SignalBus& b) { b.FireWithInterfaces(LevelRestarting{}); }},
        {"completing", [](engine::SignalBus& b) { b.FireWithInterfaces(LevelCompleting{}); }},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        controller.ApplyReviving();
        // One revive uses up the default limit. Asserting the refusal first proves that the later
        // permission comes from the signal, not from a count that was never raised.
        ASSERT_FALSE(controller.CanRevive());
        e.fire(*bus);
        EXPECT_EQ(controller.revivingUsed, 0);
        EXPECT_TRUE(controller.CanRevive());
    }
}

TEST_F(ReviveControllerTest, ALevelWonWithARevivePutsOffTheNextOffers) {
    // With a win on level 5, levels 6 and 7 are refused and level 8 is the first allowed again, as
    // 8 - 5 = 3.
    configs->ReviveConfig.LevelsBetweenProposals = 3;
    levels->number = 5;
    bus->Fire(LevelStarted{});
    controller.ApplyReviving();
    // Failing clears the count of the attempt but not `revivingWasUsed`, which waits for a win to
    // be turned into `lastRevivingUsedLevel`.
    bus->FireWithInterfaces(LevelFailing{});
    EXPECT_TRUE(controller.revivingWasUsed) << "a failed attempt keeps the revive pending";
    Complete();  // level 5, a later attempt
    EXPECT_EQ(controller.lastRevivingUsedLevel, 5) << "the level won, not the one moved to";
    EXPECT_FALSE(controller.revivingWasUsed);
    for (int level : {6, 7}) {
        levels->number = level;
        EXPECT_FALSE(controller.CanRevive()) << "level " << level;
    }
    levels->number = 8;
    EXPECT_TRUE(controller.CanRevive());
    // Level 8 is won without `ApplyReviving`, so the wait is not started anew.
    Complete();
    EXPECT_EQ(controller.lastRevivingUsedLevel, 5) << "a win without a revive changes nothing";
}

TEST_F(ReviveControllerTest, AskingWithoutACurrentLevelIsAClearError) {
    levels->none = true;
    // The cast drops the result on purpose, as only the exception matters.
    EXPECT_THROW(static_cast<void>(controller.CanRevive()), std::logic_error);
}

}  // namespace
