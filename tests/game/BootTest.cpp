/*
 * Boots the application through GameHost and checks the state it reaches: scenes, module order,
 * splash, version label, frame rate and clock. The host runs on a manual clock, so a test advances
 * game time itself with RunUntil, Step or Run. Tests that need the finished start-up first run
 * until the game scene is loaded and fail at once if it does not load within 600 frames.
 */
#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/corvane/advertising/IAdvertiser.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/flow/Splash.h"

namespace {

// Each test gets its own host. The log capture is declared before the host, so it is already there
// when the host is constructed and outlives its destruction.
class BootTest : public ::testing::Test {
protected:
    BootTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        app::HostOptions options;
        // Without the manual clock the exact fade and frame times below could not be relied on.
        options.manualClock = true;
        options.version = "1.2.3";
        host_ = std::make_unique<app::GameHost>(options);
    }
    bool Loaded(const char* name) { return host_->Scenes().IsLoaded(name); }

    engine::ScopedLogCapture log_;
    std::unique_ptr<app::GameHost> host_;
};

TEST_F(BootTest, RealStartUpPathReachesTheGameScene) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    EXPECT_TRUE(Loaded("Loader"));
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_FALSE(Loaded("Splash"));
    EXPECT_EQ(host_->Scenes().GetActiveScene()->GetName(), "Game");
    // The message lists the active modules in full and in order, so adding, removing or reordering
    // a module means updating this text.
    EXPECT_TRUE(log_.Sink().Contains(
        engine::LogLevel::Info,
        "<color=green>Active modules ordered by priority: Corvane.Core, Corvane.Configs, "
        "Corvane.Analytics, Game.Analytics, Corvane.Saves, Corvane.Analytics.DebugLog, "
        "Corvane.Analytics.LocalFile, Corvane.Sound, Corvane.Wallet, Corvane.Ui, Vexmoor.Input, "
        "Corvane.Advertising, Game.Flow, "
        "Game.LevelBased, "
        "Game.Bowhold, Game.Menus, Corvane.Advertising.FakeAds, "
        "Corvane.Advertising.NoAds</color>"));

    auto awaiter = host_->AppContainer()->Resolve<game::flow::GameStartedAwaiter>();
    EXPECT_TRUE(awaiter->GameStarted());
    // The fake provider of debug builds is not ready before its start-up delay.
    auto advertiser = host_->AppContainer()->Resolve<corvane::advertising::IAdvertiser>();
    EXPECT_FALSE(advertiser->HasRewardedVideos());
    int ran = 0;
    awaiter->ExecuteAfterGameStarted([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "after the announcement an action runs at once";

    // The container knows the splash by its interface; the cast gives access to the view behind
    // it.
    auto splash = std::dynamic_pointer_cast<game::flow::Splash>(
        host_->AppContainer()->Resolve<game::flow::ISplash>());
    ASSERT_NE(splash->View(), nullptr);
    engine::GameObject& view = splash->View()->GetGameObject();
    ASSERT_NE(dynamic_cast<game::flow::FadingSplash*>(splash->View()), nullptr);
    EXPECT_TRUE(view.ActiveSelf()) << "the loader's splash fades out, it does not vanish";
    // Half of the 0.9 s fade, so alpha should be near 0.5. The tolerance of 0.02 is slightly more
    // than a linear fade covers in one frame, (1/60) / 0.9 or about 0.0185.
    host_->Step(0.45);
    EXPECT_NEAR(view.GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 0.02f);
    host_->Step(0.45);
    // The two steps add up to 0.9 s; this extra frame takes the time past the end before the view
    // is expected to be hidden.
    host_->Step(1.0 / 60.0);
    EXPECT_FALSE(view.ActiveSelf()) << "hidden once the 0.9 s fade is over";
    // Goes over everything captured since before the host was created, so an error logged early in
    // the start-up fails the test as well. Warnings do not.
    for (const auto& entry : log_.Sink().Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

TEST_F(BootTest, LoaderSceneSurvivesAndTheVersionLabelShowsTheVersion) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    // The label is looked up after the game scene has loaded, which shows that it outlasts the
    // change of scene. It adds a "v" to the version given in the host options.
    engine::GameObject* version = host_->Engine().GetWorld().Find("BuildVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetComponent<engine::Text>()->GetText(), "v1.2.3");
}

TEST_F(BootTest, AppRootRunsInTheBackgroundAt60FramesAndSurvivesSceneChanges) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Engine& engine = host_->Engine();
    EXPECT_TRUE(engine.App().runInBackground);
    EXPECT_EQ(engine.App().targetFrameRate, 60);
    engine::GameObject* root = engine.GetWorld().Find("AppRoot");
    ASSERT_NE(root, nullptr);
    // Belonging to the persistent scene is what keeps the root alive when other scenes are
    // unloaded.
    EXPECT_EQ(root->GetScene(), &engine.GetWorld().PersistentScene());
}

// The host's manual clock is the only time source, so frames run back to back without waiting
// on the wall clock, and whole seconds of frames sum to exactly that game time.
TEST_F(BootTest, RunOnTheManualClockGivesEachFrameASixtiethOfASecond) {
    host_->Run(600);
    // A reference to the engine's own time, so the check after the second Run sees current values.
    const engine::Time& time = host_->Engine().GetTime();
    ASSERT_NE(host_->Engine().Manual(), nullptr);
    EXPECT_EQ(time.frameCount, 600);
    // 600 frames of 1/60 s make 10 s. EXPECT_EQ allows no tolerance, so a clock that let rounding
    // errors build up from frame to frame could fail here.
    EXPECT_EQ(time.time, 10.0);
    EXPECT_EQ(host_->Engine().Clock().Now(), 10.0);
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Info, "Ran 600 frames (10 s of game time)"));

    // The request must be set before Run(-1), which has no frame limit and would otherwise not
    // return. The count staying at 600 shows that not even one more frame runs.
    host_->Engine().App().quitRequested = true;
    host_->Run(-1);
    EXPECT_EQ(time.frameCount, 600) << "a quit request stops an endless run";
}

}  // namespace
