/*
 * Runs the whole game on a manual clock in a temporary save folder and checks how levels start,
 * fail, complete, restart and are saved. `Program` hooks into the start of the engine's frames;
 * once the application container is built it counts the level signals into `Seen` and presses the
 * buttons of the level windows. The tests run frames until those counts or the game's state reach
 * what they wait for, then compare the rest. Signals fired by a test take effect at once, so
 * checks placed right after a `FireWithInterfaces` look at the state before another frame has run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/GameHost.h"
#include "app/SaveTool.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/vexmoor/input/HotKeyDebug.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "framework/vexmoor/input/InputProvider.h"
#include "game/LevelWindows.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/Unit.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/Area.h"
#include "game/levelbased/levels/AttemptProvider.h"
#include "game/levelbased/levels/ILevelParent.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using namespace game::levelbased;

/// What the level signals showed during one run of the program.
struct Seen {
    /// The level of every `PrepareLevel`, in order.
    std::vector<std::shared_ptr<Level>> prepared;
    // The counts are not reset during a `Program`'s life, so a test waits for a total: `started ==
    // 2` means the second start since boot.
    int home = 0;
    int game = 0;
    int started = 0;
    // Counted from `PreviewEnded`, so it lags behind `started` while the preview of a level is
    // still running.
    int battles = 0;
    int completed = 0;
    int failed = 0;
};

/// One start of the real program on the manual clock in `folder`, with every level signal
/// followed from the moment the application container is built, and a player who presses on
/// through the level windows.
class Program {
public:
    explicit Program(const std::filesystem::path& folder) {
        app::HostOptions options;
        options.manualClock = true;
        options.dataFolder = folder.string();
        // A fixed seed keeps the random choices of a run the same from one test run to the next.
        options.seed = 1;
        host_ = std::make_unique<app::GameHost>(options);
        // The container may not be built yet, so the subscriptions can't be made here. `Follow`
        // tries again before each frame and makes them on the first one that finds it ready.
        hook_ = host_->Engine().beforeFrame.Subscribe([this] { Follow(); });
    }

    app::GameHost& Host() { return *host_; }
    const Seen& Signals() const { return seen_; }
    /// The level windows' buttons pressed so far, in order.
    const std::vector<std::string>& Clicks() const { return presser_.clicks; }
    template <typename T>
    std::shared_ptr<T> Get() {
        // Needs the application container, so tests call it only after running the program up to a
        // level's start or battle.
        return host_->AppContainer()->Resolve<T>();
    }
    /// Runs frames of 1/60 s until `done`, for at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Seconds become a whole number of frames, the fraction cut off: 30 s allows 1800 frames,
        // 120 s allows 7200. The result tells whether `done` was met, so callers assert it to
        // catch a timeout.
        return host_->RunUntil(done, static_cast<int>(seconds * 60));
    }
    /// Boots and runs until the battle of the first prepared level is under way.
    bool StartBattle() {
        return RunUntil([&] { return seen_.battles > 0; }, 30);
    }

private:
    void Follow() {
        // Works in stages over successive frames: it returns while there is no built container,
        // subscribes on the first frame that has one, and presses buttons from the frame after
        // that. The press stands before the `bus_` check because that check ends each later call;
        // below it, no button would ever be pressed.
        engine::Container* c = host_->AppContainer();
        if (c == nullptr || !c->IsBuilt())
            return;
        if (builder_)
            presser_.Step(*builder_);
        // The subscriptions are made once. Without this return each frame would add another set
        // and one signal would be counted many times.
        if (bus_)
            return;
        builder_ = c->Resolve<corvane::ui::UiBuilder>();
        bus_ = c->Resolve<engine::SignalBus>();
        Count<SwitchingToHome>(seen_.home);
        Count<SwitchingToGame>(seen_.game);
        Count<LevelStarted>(seen_.started);
        Count<game::bowhold::PreviewEnded>(seen_.battles);
        Count<LevelCompleted>(seen_.completed);
        Count<LevelFailed>(seen_.failed);
        // Keeps the level itself and not just a count. The shared pointer lets a test read a
        // finished level's completion data after the next one has been prepared.
        subscriptions_.push_back(bus_->Subscribe<PrepareLevel>(
            [this](const PrepareLevel& s) { seen_.prepared.push_back(s.level); }));
    }
    template <typename S>
    void Count(int& counter) {
        // The listener holds a reference to the counter, so `counter` must be a field that stays
        // in place, as the fields of `seen_` do.
        subscriptions_.push_back(bus_->Subscribe<S>([&counter](const S&) { ++counter; }));
    }

    // Declared first and so destroyed last: the bus, the builder and the subscriptions held below
    // are released while the host still exists.
    std::unique_ptr<app::GameHost> host_;
    engine::Subscription hook_;
    std::shared_ptr<engine::SignalBus> bus_;
    std::shared_ptr<corvane::ui::UiBuilder> builder_;
    std::vector<engine::Subscription> subscriptions_;
    Seen seen_;
    gametest::LevelWindowsPresser presser_;
};

class LevelFlowTest : public ::testing::Test {
protected:
    // The asset root is set before a test body creates its `Program`, which loads the shipped
    // configs and templates from it.
    LevelFlowTest() { engine::Resources::SetRoot(BOWHOLD_ASSETS); }
    ~LevelFlowTest() override {
        // Fails a test that logged an error even if its own checks passed. The programs are locals
        // of the test body and are gone by now, so errors logged during their shutdown count too.
        for (const auto& entry : log_.Sink().Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }

    /// The level of the save file's level record, as the save tool prints it; 0 before a save.
    int SavedLevel() const {
        std::ostringstream out, err;
        // A failing dump, as when there is no save file yet, reads as level 0, which lets a test
        // poll this while it waits for the first save.
        if (app::RunSaveTool({"dump", (folder_ / "save.dat").string()}, out, err) != 0)
            return 0;
        std::string text = out.str();
        // The search for `"Level":` starts at the `"LevelSave"` record, so a key of that name in
        // an earlier record is passed over. The 8 added below is the length of `"Level":` with its
        // quotes and colon: from `"LevelSave": {"Level": 2}` the number read is 2. If the record
        // is absent, the second search starts at `npos`, finds nothing and gives 0.
        size_t level = text.find("\"Level\":", text.find("\"LevelSave\""));
        return level == std::string::npos ? 0 : std::atoi(text.c_str() + level + 8);
    }

    engine::ScopedLogCapture log_;
    testsupport::TempFolder folder_;
};

TEST_F(LevelFlowTest, FirstLevelOfTheShippedOrderIsPreparedInItsAreaAndItsCastleIsTheTarget) {
    Program program(folder_.Path());
    ASSERT_TRUE(program.StartBattle());
    const Seen& seen = program.Signals();
    ASSERT_EQ(seen.prepared.size(), 1u);
    const Level& level = *seen.prepared[0];
    EXPECT_EQ(level.LevelNumber, 1);
    auto configs = program.Get<game::configs::LevelBasedConfigs>();
    // Level numbers start at 1 and list indexes at 0, and the tutorial order comes first, so level
    // 1 is its entry 0.
    EXPECT_EQ(level.Config->LevelId, configs->LevelsOrder.TutorialLevelsOrder.at(0));
    EXPECT_TRUE(log_.Sink().Contains(
        engine::LogLevel::Info,
        "Loading level 1 with id: " + level.Config->LevelId + ", area: " + level.Config->AreaId));
    ILevelParent* parent = program.Get<LevelParentProvider>()->Instance();
    ASSERT_NE(parent, nullptr);
    ASSERT_NE(parent->Area(), nullptr);
    EXPECT_EQ(parent->Area()->AreaId, level.Config->AreaId);
    // One pass through home, game and start: nothing was prepared or started twice on the way to
    // the first battle.
    EXPECT_EQ((std::vector<int>{seen.home, seen.game, seen.started}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(program.Get<IAttemptProvider>()->CurrentAttempt(), 1);

    game::bowhold::LevelView* view = program.Get<game::bowhold::ILevelViewProvider>()->Level();
    ASSERT_NE(view, nullptr);
    // The level view and the area are components of one object, so the view found by the provider
    // belongs to the area just placed.
    EXPECT_EQ(&view->GetGameObject(), &parent->Area()->GetGameObject());
    ASSERT_NE(view->Castle(), nullptr);
    EXPECT_FALSE(view->EnemiesParent()->Units().empty());

    // The castle wall: the castle defence's receiver, at the point of its bounds nearest the
    // enemies' side, and the one player target.
    const auto& players = program.Get<game::bowhold::TargetsProvider>()->Targets().at(
        game::bowhold::TargetOwner::Player);
    ASSERT_EQ(players.size(), 1u);
    game::bowhold::CastleDefence& defence = *view->Castle()->Defence;
    EXPECT_EQ(players[0].target->AttackReceiver(), defence.Receiver());
    engine::Vec3 enemies = view->EnemiesParent()->GetTransform().Position();
    // The expected point is worked out from the live bounds and the enemies' parent, so the check
    // holds wherever the area puts the castle.
    EXPECT_EQ(players[0].target->Position(), defence.CurrentBounds().ClosestPoint(enemies));
}

TEST_F(LevelFlowTest, EnemiesMarchOnTheCastleItsFallFailsTheLevelAndTheSameLevelIsPlayedAgain) {
    Program program(folder_.Path());
    ASSERT_TRUE(program.StartBattle());
    const Seen& seen = program.Signals();
    // A shared copy, since the level is read again below, after the second one has been prepared.
    std::shared_ptr<Level> first = seen.prepared.at(0);
    game::bowhold::LevelView* view = program.Get<game::bowhold::ILevelViewProvider>()->Level();
    ASSERT_NE(view, nullptr);
    // A plain pointer into the first level's castle. It is used only until the castle falls, not
    // after the level is prepared again.
    game::bowhold::CastleDefence* defence = view->Castle()->Defence.Get();
    ASSERT_TRUE(program.RunUntil([&] { return !defence->IsAlive(); }, 120))
        << "the enemies' blows bring the castle down";
    EXPECT_EQ(seen.failed, 0) << "the failure waits for its sequence";
    // Waiting for the second start covers the whole way round: the failure, its window, the home
    // step and the next play.
    ASSERT_TRUE(program.RunUntil([&] { return seen.started == 2; }, 30));
    EXPECT_EQ(program.Clicks(),
              (std::vector<std::string>{"PlayButton", "RestartButton", "PlayButton"}))
        << "home, the failed level's window, home again";
    EXPECT_EQ(first->CompletionData.IsLevelCompleted, false);
    EXPECT_EQ(first->CompletionData.LevelEndCondition, "Player was killed");
    EXPECT_EQ((std::vector<int>{seen.failed, seen.completed, seen.home}),
              (std::vector<int>{1, 0, 2}));
    ASSERT_EQ(seen.prepared.size(), 2u);
    EXPECT_EQ(seen.prepared[1]->LevelNumber, 1);
    EXPECT_EQ(seen.prepared[1]->Config->LevelId, first->Config->LevelId);
    // The attempt rises to 2 while the level number stays 1: a failure repeats the level and
    // counts the try.
    EXPECT_EQ(program.Get<IAttemptProvider>()->CurrentAttempt(), 2);
    EXPECT_EQ(program.Get<ILevelProvider>()->CurrentLevelNumber(), 1);
}

TEST_F(LevelFlowTest, CompletingMovesToTheNextLevelBeforeTheWaitSavesItAndARestartPreparesIt) {
    {
        // The inner scope ends this program before the second one opens the same folder, so the
        // second can know the level only from the save file.
        Program program(folder_.Path());
        ASSERT_TRUE(program.StartBattle());
        const Seen& seen = program.Signals();
        auto levels = program.Get<ILevelProvider>();
        auto bus = program.Get<engine::SignalBus>();
        int numberSeenByListeners = 0;
        // Stays 0 if the listener is not called, so the value 2 proves both that it ran and that
        // the number had already changed by then.
        engine::Subscription listening = bus->Subscribe<LevelCompleting>(
            [&](const LevelCompleting&) { numberSeenByListeners = levels->CurrentLevelNumber(); });

        bus->FireWithInterfaces(LevelCompleting{});  // the debug tools' way
        EXPECT_EQ(numberSeenByListeners, 2) << "moved on before the sequence's wait";
        EXPECT_EQ(levels->CurrentLevelNumber(), 2);
        EXPECT_EQ(seen.completed, 0) << "the wait holds the result";

        ASSERT_TRUE(program.RunUntil([&] { return seen.started == 2; }, 30));
        EXPECT_EQ(seen.completed, 1);
        EXPECT_EQ(program.Clicks(),
                  (std::vector<std::string>{"PlayButton", "NextButton", "PlayButton"}));
        ASSERT_EQ(seen.prepared.size(), 2u);
        EXPECT_EQ(seen.prepared[1]->LevelNumber, 2);
        EXPECT_EQ(program.Get<IAttemptProvider>()->CurrentAttempt(), 1) << "a new level";
        // The save is written some time after the level changes, so the file is dumped again and
        // again until it shows level 2.
        ASSERT_TRUE(program.RunUntil([&] { return SavedLevel() == 2; }, 30)) << SavedLevel();
    }
    Program again(folder_.Path());
    ASSERT_TRUE(again.StartBattle());
    ASSERT_EQ(again.Signals().prepared.size(), 1u);
    // A fresh program starts at level 2 and prepares nothing before it, so the number comes from
    // the save and not from playing level 1 again.
    EXPECT_EQ(again.Signals().prepared[0]->LevelNumber, 2);
}

TEST_F(LevelFlowTest, RestartingPreparesTheLevelAgainWithoutTheHomeStep) {
    Program program(folder_.Path());
    ASSERT_TRUE(program.StartBattle());
    const Seen& seen = program.Signals();
    program.Get<engine::SignalBus>()->FireWithInterfaces(LevelRestarting{});
    // Waits for the second battle and not just the second start, so the restarted level has also
    // gone through its preview.
    ASSERT_TRUE(program.RunUntil([&] { return seen.battles == 2; }, 30));
    EXPECT_EQ(seen.home, 1) << "no second home step";
    EXPECT_EQ((std::vector<int>{seen.game, seen.started}), (std::vector<int>{2, 2}));
    ASSERT_EQ(seen.prepared.size(), 2u);
    EXPECT_EQ(seen.prepared[1]->LevelNumber, 1);
}

/// True while the player's pointer actions are switched on.
bool InputOn(Program& program) {
    auto provider = program.Get<vexmoor::input::IInputProvider>();
    // The action map is reached through the concrete provider. A provider of another type reads as
    // input off.
    auto* real = dynamic_cast<vexmoor::input::InputProvider*>(provider.get());
    return real != nullptr && real->Actions()->FindActionMap("Gameplay", true)->IsEnabled();
}

TEST_F(LevelFlowTest, InputIsOnFromTheBattlesStartUntilTheLevelEnds) {
    Program program(folder_.Path());
    const Seen& seen = program.Signals();
    ASSERT_TRUE(program.RunUntil([&] { return seen.started > 0; }, 30));
    EXPECT_FALSE(InputOn(program)) << "off from the home step through the preview";
    // Input is awaited first and the battle count checked afterwards, which shows that input does
    // not come on before the preview has ended.
    ASSERT_TRUE(program.RunUntil([&] { return InputOn(program); }, 30));
    EXPECT_EQ(seen.battles, 1) << "on as the last step of the level's start";

    program.Get<engine::SignalBus>()->FireWithInterfaces(LevelCompleting{});
    EXPECT_FALSE(InputOn(program)) << "off as soon as the level ends";
    // Both conditions are needed: the input state alone can't tell the next level from the one
    // that has just ended.
    ASSERT_TRUE(program.RunUntil([&] { return seen.battles == 2 && InputOn(program); }, 30))
        << "on again in the next level";
}

TEST_F(LevelFlowTest, AltCtrlFFailsTheLevelOnceTheHotKeysArePolled) {
    Program program(folder_.Path());
    const Seen& seen = program.Signals();
    ASSERT_TRUE(program.StartBattle());
    auto hotKeys = program.Get<vexmoor::input::IHotKeyDebug>();
    auto* registry = dynamic_cast<vexmoor::input::HotKeyDebug*>(hotKeys.get());
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->Actions().size(), 3u) << "fail, complete and restart";

    engine::InputSystem& input = *engine::InputSystem::TryGet();
    for (engine::Key key : {engine::Key::LeftAlt, engine::Key::LeftCtrl, engine::Key::F})
        input.InjectKey(key, true);
    int frames = 0;
    // The condition counts its own calls and is met on the fourth, so the keys are held over
    // several frames without reaching the one-second limit.
    ASSERT_TRUE(program.RunUntil([&] { return ++frames > 3; }, 1));
    EXPECT_EQ(seen.failed, 0) << "nothing polls the hot keys in play";
    for (engine::Key key : {engine::Key::LeftAlt, engine::Key::LeftCtrl, engine::Key::F})
        input.InjectKey(key, false);

    // The keys were released and are pressed anew, with no frame in between, so the single
    // `UpdateActions()` below is what turns the press into an action.
    for (engine::Key key : {engine::Key::LeftAlt, engine::Key::LeftCtrl, engine::Key::F})
        input.InjectKey(key, true);
    registry->UpdateActions();
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Info,
                                     "<color=cyan>HotKey 'F': LevelFailAction </color>"));
    // Checked before another frame runs: input goes off with the signal itself, while
    // `LevelFailed` still needs the frames awaited below.
    EXPECT_FALSE(InputOn(program)) << "fired with interfaces: the level-ending steps ran";
    ASSERT_TRUE(program.RunUntil([&] { return seen.failed == 1; }, 30));
    EXPECT_EQ(seen.completed, 0);
}

}  // namespace
