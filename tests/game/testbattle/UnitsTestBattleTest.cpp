/*
 * Plays the unit test battle in the real program and checks its outcome after 20 s of game time:
 * living enemies have advanced, the wall is damaged, and each kind of hit has been announced. The
 * fixture boots straight into the battle scene and runs until the battle object appears; the test
 * then steps frames by hand and compares positions from before and after. Booting is slow, so a
 * single run serves all the checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/testbattle/UnitsTestBattle.h"
#include "game/bowhold/units/Unit.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

using game::bowhold::Unit;

/// The real program on the manual clock with the test battle open.
class UnitsTestBattleTest : public ::testing::Test {
protected:
    UnitsTestBattleTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        app::HostOptions options;
        options.manualClock = true;
        options.seed = 1;
        options.firstScene = "Units";
        host_ = std::make_unique<app::GameHost>(options);
        // The 10 is a limit in frames, not seconds. The result is not looked at here; the test
        // begins by asserting that the battle is there.
        host_->RunUntil([&] { return Battle() != nullptr; }, 10);
    }

    game::bowhold::UnitsTestBattle* Battle() {
        // Looked up afresh on each call, and null while the scene has no such object, which is
        // what the wait in the constructor relies on.
        engine::GameObject* object = host_->Engine().GetWorld().Find("TestBattle");
        return object != nullptr ? object->GetComponent<game::bowhold::UnitsTestBattle>() : nullptr;
    }

    /// The enemies' x by object, taken from the spawner's placeholders.
    std::map<const engine::GameObject*, float> EnemyPositions() {
        std::map<const engine::GameObject*, float> x;
        engine::GameObject* enemies = host_->Engine().GetWorld().Find("Enemies");
        for (Unit* unit : enemies->GetComponentsInChildren<Unit>())
            x[&unit->GetGameObject()] = unit->Position().x;
        return x;
    }

    void RunSeconds(double seconds) {
        // Whole frames of 1/60 s, so 20 s make 1200 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame)
            host_->Step(1.0 / 60.0);
    }

    bool Announced(const std::string& line) { return Battle()->Announced().count(line) > 0; }

    // Declared before the host, so it captures the log from boot onwards and outlives the program.
    engine::ScopedLogCapture log_;
    std::unique_ptr<app::GameHost> host_;
};

// One run of the battle: booting the program and 20 s of physics are the slow part.
TEST_F(UnitsTestBattleTest, WithinTwentySecondsEnemiesReachTheWallAndEveryKindOfHitShows) {
    ASSERT_NE(Battle(), nullptr);
    host_->Step(1.0 / 60.0);
    const auto start = EnemyPositions();
    ASSERT_EQ(start.size(), 8u) << "every placeholder of the scene becomes a unit";
    RunSeconds(20.0);

    const auto later = EnemyPositions();
    for (const auto& [enemy, x] : start) {
        // The dead are left out, as they may have fallen anywhere along the way. Their objects are
        // still read here, so a dead unit's object has to remain in the scene.
        if (enemy->GetComponent<Unit>()->UnitAttackReceiver()->IsAlive()) {
            // The wall lies towards smaller x: an enemy that began at x = 20 must now be below 15.
            EXPECT_LT(later.at(enemy), x - 5.0f) << enemy->GetName() << " walks towards the wall";
        }
    }
    auto* wall =
        host_->Engine().GetWorld().Find("Wall")->GetComponent<talvo::damage::DamageHandler>();
    EXPECT_LT(wall->CurrentHealth(), wall->MaxHealth()) << "enemies strike the wall";

    // Fragments of the announced lines; the text around them, such as a unit's name, does not
    // matter. Changing the wording of an announcement means changing it here too.
    const std::string kinds[] = {"died by an arrow",
                                 "died in an explosion",
                                 "died of a burning tick",
                                 "is burning",
                                 "is frozen",
                                 "is no longer burning",
                                 "is no longer frozen",
                                 "lost a shield piece",
                                 "the wall took damage"};
    for (const std::string& kind : kinds) {
        bool seen = false;
        for (const std::string& line : Battle()->Announced())
            seen = seen || line.find(kind) != std::string::npos;
        EXPECT_TRUE(seen) << "never announced: " << kind;
    }
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Info, "units: the archers loosed firework arrows"));
    // Covers everything logged from boot up to this point, but not the shutdown, since the host is
    // still alive.
    for (const auto& entry : log_.Sink().Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

}  // namespace
