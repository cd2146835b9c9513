/*
 * Drives the fake ad provider with scripted views and a scripted timer, so no real window or clock
 * is involved. A show call reaches the views, which record it and hand back a pending task; the
 * test then answers, cancels or fails that task and reads what the provider made of it. The
 * start-up delay stays queued in the timer until a test runs it. The banner size arithmetic is
 * static and is checked without a provider.
 */
#include "framework/corvane/advertising/providers/FakeAdProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/framework/advertising/ScriptedMediationService.h"

namespace corvane::advertising {
namespace {

/// Records opened windows; the test answers the open one.
class ScriptedFakeAdViews : public IFakeAdViews {
public:
    engine::Task<bool> OpenAd(const std::string& placement, bool rewarded) override {
        opened.push_back({placement, rewarded});
        // Replaces any source still held, so an open ad has to be answered or cancelled before the
        // next one opens; otherwise this class can no longer complete its task.
        open.emplace();
        return open->GetTask();
    }
    void CancelAd() override { Answer(false); }
    void SetBannerVisible(bool visible) override { banner.push_back(visible); }

    // With no ad open this returns quietly, which lets CancelAd be called at any time.
    void Answer(bool watch) {
        if (!open)
            return;
        // Copied out and cleared before completing: if completing the task leads to another
        // OpenAd, a reset afterwards would throw away the source of that new window.
        engine::CompletionSource<bool> answered = *open;
        open.reset();
        answered.TrySetResult(watch);
    }
    // Precondition: an ad is open, because the optional is dereferenced without a check.
    void Fail() {
        engine::CompletionSource<bool> failed = *open;
        open.reset();
        failed.TrySetException(std::make_exception_ptr(std::runtime_error("window broke")));
    }

    std::vector<std::pair<std::string, bool>> opened;
    std::optional<engine::CompletionSource<bool>> open;
    std::vector<bool> banner;
};

class FakeAdProviderTest : public ::testing::Test {
protected:
    // The provider is built from the views and the timer, so both stay declared before it: members
    // are initialised in this order and destroyed in reverse.
    ScriptedFakeAdViews views;
    testing::ScriptedRetryTimer timer;
    FakeAdProvider provider{views, timer};
};

TEST_F(FakeAdProviderTest, BecomesAvailableOnlyAfterItsDelay) {
    provider.Start();
    EXPECT_FALSE(provider.HasRewardedVideos());
    EXPECT_FALSE(provider.HasInterstitialAndNotCapped("LevelFailed"));
    ASSERT_EQ(timer.pending.size(), 1u);
    EXPECT_EQ(timer.pending[0].first, FakeAdProvider::initDelay);
    timer.RunPending();
    EXPECT_TRUE(provider.HasRewardedVideos());
    EXPECT_TRUE(provider.HasInterstitialVideos());
    EXPECT_TRUE(provider.HasRewardedVideoAndNotCapped("Revive"));
    EXPECT_TRUE(provider.HasInterstitialAndNotCapped("LevelFailed"));
    // A second Start is refused even though the delay has already run out.
    EXPECT_THROW(provider.Start(), std::logic_error);
}

TEST_F(FakeAdProviderTest, AShowBeforeReadyStillOpensTheWindow) {
    provider.Start();
    struct Case {
        bool rewarded;
        bool watch;
        AdWatchResult expected;
    };
    // The timer is never run in this test, so all four shows happen within the start-up delay. For
    // both formats an answer of true becomes Watched and false becomes Closed.
    for (Case c :
         {Case{true, true, AdWatchResult::Watched}, Case{true, false, AdWatchResult::Closed},
          Case{false, true, AdWatchResult::Watched}, Case{false, false, AdWatchResult::Closed}}) {
        engine::Task<AdWatchResult> shown =
            c.rewarded ? provider.ShowRewardedAd("Revive") : provider.ShowInterstitialAd("Inter");
        ASSERT_FALSE(shown.IsDone());
        EXPECT_EQ(views.opened.back(),
                  std::make_pair(std::string(c.rewarded ? "Revive" : "Inter"), c.rewarded));
        views.Answer(c.watch);
        ASSERT_TRUE(shown.IsDone());
        EXPECT_EQ(shown.Result(), c.expected);
    }
}

TEST_F(FakeAdProviderTest, ANewShowOrTheDebugCancelClosesTheOpenWindow) {
    engine::Task<AdWatchResult> first = provider.ShowInterstitialAd("A");
    engine::Task<AdWatchResult> second = provider.ShowRewardedAd("B");
    // No Answer was given: opening B has already completed the task of A, so its result can be
    // read at once.
    EXPECT_EQ(first.Result(), AdWatchResult::Closed);
    provider.CancelOpenAd();
    EXPECT_EQ(second.Result(), AdWatchResult::Closed);
    provider.CancelOpenAd();  // nothing open: nothing happens
}

TEST_F(FakeAdProviderTest, AFailingWindowFailsTheShow) {
    engine::Task<AdWatchResult> shown = provider.ShowRewardedAd("Revive");
    views.Fail();
    // The exception set on the window's task comes out of the show's task as it is, rather than
    // being turned into Closed.
    ASSERT_TRUE(shown.IsFailed());
    EXPECT_THROW(shown.Result(), std::runtime_error);
}

TEST_F(FakeAdProviderTest, RaisesNoEventsAndTogglesTheBannerPanel) {
    int events = 0;
    auto a = provider.RewardedAdAvailabilityChanged.Subscribe([&](bool) { ++events; });
    auto b = provider.InterstitialAdAvailabilityChanged.Subscribe([&](bool) { ++events; });
    provider.Start();
    timer.RunPending();
    engine::Task<AdWatchResult> shown = provider.ShowRewardedAd("Revive");
    views.Answer(true);
    provider.ShowBanner();
    provider.HideBanner();
    // Start, the elapsed delay, a finished show and both banner calls lie behind this check, so
    // the zero covers each of those steps.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(views.banner, (std::vector<bool>{true, false}));
}

TEST(FakeBannerSizeTest, Is320By50PointsAt163DpiInCanvasUnits) {
    FakeBannerSize atOne = FakeAdProvider::BannerSize(163.0f, 1.0f);
    EXPECT_NEAR(atOne.width, 320.0f, 0.01f);
    EXPECT_NEAR(atOne.height, 50.0f, 0.01f);
    // Twice the density doubles the pixels, 320 * 326 / 163 = 640, and the canvas scale of 4
    // brings them to 160 units; the height goes from 50 over 100 to 25.
    FakeBannerSize halved = FakeAdProvider::BannerSize(326.0f, 4.0f);
    EXPECT_NEAR(halved.width, 160.0f, 0.01f);
    EXPECT_NEAR(halved.height, 25.0f, 0.01f);
    // Zero density, zero scale and negative density are each refused with an exception instead of
    // giving an empty, infinite or negative size.
    for (auto [dpi, scale] : {std::pair{0.0f, 1.0f}, {163.0f, 0.0f}, {-1.0f, 1.0f}})
        EXPECT_THROW(FakeAdProvider::BannerSize(dpi, scale), std::invalid_argument);
}

}  // namespace
}  // namespace corvane::advertising
