/*
 * Runs the whole program to check the development triggers for a failing battle and a banner, and
 * the bot's answer to a revive offer. `AtLevelWithDevFail` reboots at the wanted level, subscribes
 * counters to the signal bus and arms the trigger; the tests then step the host and read those
 * counters. A `ProcessFail` opens the offer, and `LevelFailing` must stay uncounted while the
 * offer or a revive holds the loss back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/DevelopmentWindows.h"
#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/advertising/IAdvertiser.h"
#include "framework/corvane/advertising/providers/FakeAdViews.h"
#include "framework/corvane/advertising/providers/FakeAdWindow.h"
#include "game/ProgramTest.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/revive/ReviveController.h"
#include "game/levelbased/revive/ReviveWindow.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"

namespace {

using namespace game::levelbased;

/// The real program (a debug build: the fake ad provider answers) at a level past the
/// tutorial, with `--dev-fail`'s trigger armed and the fail signals counted.
class AutoplayOfferTest : public gametest::ProgramTest {
protected:
    void AtLevelWithDevFail(int level) {
        ASSERT_TRUE(WaitForButton("PlayButton", 1200));
        Get<ILevelProvider>()->MoveTo(level);
        PressEscape();
        ASSERT_TRUE(Click("QuitButton"));
        // The subscriptions and the trigger come after the reboot, so they attach to the program
        // that will run the battle and not to the one just quit.
        Reboot();
        ASSERT_TRUE(WaitForButton("PlayButton", 1200));
        auto& bus = *Get<engine::SignalBus>();
        processFails_ = bus.Subscribe<ProcessFail>([this](const ProcessFail&) {
            // Signal count and play time are stored together, so a test can measure how long the
            // battle had run when the fail came.
            ++processFails;
            playedAtFail = PlayTime().Time();
        });
        previews_ = bus.Subscribe<game::bowhold::PreviewEnded>(
            [this](const game::bowhold::PreviewEnded&) { previewEndedAt = PlayTime().Time(); });
        failings_ = bus.Subscribe<LevelFailing>([this](const LevelFailing&) { ++failings; });
        devFail_ = app::FailBattleOnce(*host_, 1.0f);
    }
    /// The fake provider becomes ready a few seconds of real time after start; the home screen
    /// waits for that without any countdown running.
    void WaitForFakeAds() {
        auto ads = Get<corvane::advertising::IAdvertiser>();
        // Each pass steps one frame and sleeps 5 ms, because readiness depends on real time and
        // stepping alone would use up the 3000 passes too soon. The limit amounts to at least 15 s
        // of real time.
        for (int i = 0; i < 3000 && !ads->HasRewardedVideos(); ++i) {
            host_->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(ads->HasRewardedVideos());
    }
    ITimeCounter& PlayTime() { return Get<ITimeCounterController>()->GamePlayTimeCounter(); }

    int processFails = 0;
    int failings = 0;
    // -1 means the event has not happened; play time from the counter is expected to be 0 or more.
    float playedAtFail = -1.0f;
    float previewEndedAt = -1.0f;

private:
    // Declared after the counters their handlers write to, so they are destroyed before them.
    engine::Subscription processFails_;
    engine::Subscription failings_;
    engine::Subscription previews_;
    engine::Subscription devFail_;
};

TEST_F(AutoplayOfferTest, DevFailWaitsForTheBattleAndFiresOnce) {
    AtLevelWithDevFail(5);
    // 240 frames are 4 s, well past the trigger's 1 s, so a trigger counting time on the home
    // screen would already have fired.
    for (int frame = 0; frame < 240; ++frame)
        host_->Step(1.0 / 60.0);
    EXPECT_EQ(processFails, 0) << "the home screen is no battle";

    ASSERT_TRUE(Click("PlayButton"));
    ASSERT_TRUE(host_->RunUntil(
        [&] {
            // The booster choice may open on the way to the battle; closing it inside the
            // condition keeps the run moving until the offer appears.
            if (auto* choose = OpenWindow<ChooseBoosterWindow>())
                choose->Close();
            return OpenWindow<ReviveWindow>() != nullptr;
        },
        3000));
    EXPECT_EQ(processFails, 1);
    // Guards the subtraction below: with the preview's end still at -1, the difference would pass
    // without proving anything.
    ASSERT_GE(previewEndedAt, 0.0f);
    EXPECT_GE(playedAtFail - previewEndedAt, 1.0f) << "a second of battle after the preview";
    EXPECT_EQ(failings, 0) << "the offer holds the fail";

    // Revived, the battle plays on and the trigger stays spent.
    OpenWindow<ReviveWindow>()->Options()->OnSuccess();
    OpenWindow<ReviveWindow>()->Close();
    // 3 s more, three times the trigger's delay, would expose a second firing.
    for (int frame = 0; frame < 180; ++frame)
        host_->Step(1.0 / 60.0);
    EXPECT_EQ(processFails, 1);
    EXPECT_EQ(failings, 0);
}

TEST_F(AutoplayOfferTest, DevFailRejectsANegativeTime) {
    EXPECT_THROW((void)app::FailBattleOnce(*host_, -1.0f), std::invalid_argument);
}

TEST_F(AutoplayOfferTest, DevBannerShowsTheFakeStripOverTheHomeScreen) {
    engine::Subscription banner = app::ShowBannerOverHome(*host_, 5);
    ASSERT_TRUE(WaitForButton("PlayButton", 1200));
    auto views = std::dynamic_pointer_cast<corvane::advertising::FakeAdViews>(
        Get<corvane::advertising::IFakeAdViews>());
    ASSERT_NE(views, nullptr);
    // The panel is not expected at once, so a few frames are allowed for it.
    ASSERT_TRUE(host_->RunUntil([&] { return views->BannerPanel() != nullptr; }, 60));
    EXPECT_TRUE(views->BannerPanel()->ActiveInHierarchy());
    Get<corvane::advertising::IAdvertiser>()->HideBanner();
    // Hiding deactivates the panel but keeps it, which is why `BannerPanel()` can still be
    // dereferenced.
    EXPECT_FALSE(views->BannerPanel()->ActiveInHierarchy());
}

TEST_F(AutoplayOfferTest, TheBotWatchesTheRevivingAdAndPlaysOn) {
    AtLevelWithDevFail(5);
    // Must come before `StartBot`: the bot starts playing, and the revive can only be paid with an
    // ad once the provider has one ready.
    WaitForFakeAds();
    game::bowhold::autoplay::Autoplay& bot = StartBot();
    ASSERT_TRUE(host_->RunUntil([&] { return processFails > 0; }, 6000));
    ASSERT_TRUE(host_->RunUntil([&] { return Get<ReviveController>()->revivingUsed > 0; }, 600))
        << "the bot answers the offer and then the ad";
    const auto& clicks = bot.Clicks();
    auto revive = std::find(clicks.begin(), clicks.end(), "ReviveButton");
    ASSERT_NE(revive, clicks.end());
    // The search starts at the revive click, so a watch click counts only if it came later. No
    // frame runs between the two searches, so the iterator stays valid.
    EXPECT_NE(std::find(revive, clicks.end(), "WatchButton"), clicks.end())
        << "the ad window was answered with watch";
    EXPECT_EQ(failings, 0);
    EXPECT_EQ(OpenWindow<ReviveWindow>(), nullptr);
    EXPECT_EQ(OpenWindow<corvane::advertising::FakeAdWindow>(), nullptr);

    // The battle goes on: the bot shoots again after the revive.
    const int shots = bot.ShotsFired();
    // A lost level also ends the wait, so the failure shows up at once in the next check and not
    // as a timeout.
    ASSERT_TRUE(host_->RunUntil([&] { return bot.ShotsFired() > shots || failings > 0; }, 1200));
    EXPECT_GT(bot.ShotsFired(), shots);
    StopBot();
}

}  // namespace
