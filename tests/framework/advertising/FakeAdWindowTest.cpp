/*
 * Runs the fake ad provider against its real window, built from the shipped JSON template through
 * the UI builder. A show opens the window, and a button click, a cancel, a newer show or the
 * destruction of the window completes the task the test holds. Closing takes some frames, so tests
 * step the world before they check that a window is gone. The last two tests reuse the fixture for
 * the installers: which provider ends up bound in a container, and what the mediation settings
 * check logs.
 */
#include "framework/corvane/advertising/providers/FakeAdWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/corvane/advertising/NoAdsProvider.h"
#include "framework/corvane/advertising/providers/AdProviderInstallers.h"
#include "framework/corvane/advertising/providers/FakeAdProvider.h"
#include "framework/corvane/advertising/providers/FakeAdViews.h"
#include "framework/corvane/advertising/providers/Registration.h"
#include "framework/ui/UiFixture.h"
#include "tests/framework/advertising/ScriptedMediationService.h"

namespace uitest {
namespace {

using corvane::advertising::AdWatchResult;
using corvane::advertising::FakeAdViews;
using corvane::advertising::FakeAdWindow;

/// The shipped window template, opened through the real builder.
class FakeAdWindowTest : public UiTest {
protected:
    FakeAdWindowTest() {
        corvane::advertising::RegisterAdProviderComponents();
        // An ifstream does not throw for a missing file, so a wrong assets path gives an empty
        // template here rather than an error.
        std::ifstream shipped(std::string(BOWHOLD_ASSETS) + "/UI/FakeAdWindow.json");
        std::stringstream text;
        text << shipped.rdbuf();
        WriteResource("UI/FakeAdWindow", text.str());
        views.Inject(builder);
    }
    // Throws instead of using ASSERT_NE, since fatal gtest assertions work only in functions that
    // return void. Call it while a show is pending.
    FakeAdWindow& OpenWindow() {
        auto* window = builder->FindWindow<FakeAdWindow>();
        if (window == nullptr)
            throw std::runtime_error("no fake ad window open");
        return *window;
    }

    FakeAdViews views;
    corvane::advertising::testing::ScriptedRetryTimer timer;
    // Start is not called on this provider in any of the tests; a show opens its window without
    // it.
    corvane::advertising::FakeAdProvider provider{views, timer};
};

TEST_F(FakeAdWindowTest, ShowsThePlacementAndTheRewardMarkerOnlyForRewardedAds) {
    for (bool rewarded : {true, false}) {
        engine::Task<AdWatchResult> shown = rewarded ? provider.ShowRewardedAd("Revive")
                                                     : provider.ShowInterstitialAd("LevelFailed");
        FakeAdWindow& window = OpenWindow();
        EXPECT_EQ(window.placementText->GetText(), rewarded ? "Revive" : "LevelFailed");
        EXPECT_EQ(window.rewardMarker->ActiveSelf(), rewarded);
        provider.CancelOpenAd();
        EXPECT_EQ(shown.Result(), AdWatchResult::Closed);
        // Lets the cancelled window disappear before the next pass, so that OpenWindow cannot pick
        // up the old one and compare it with the wrong placement.
        Frames(60);
        EXPECT_EQ(builder->FindWindow<FakeAdWindow>(), nullptr);
    }
}

TEST_F(FakeAdWindowTest, TheButtonsAnswerTheShowAndCloseTheWindow) {
    struct Case {
        bool watch;
        AdWatchResult expected;
    };
    for (Case c : {Case{true, AdWatchResult::Watched}, Case{false, AdWatchResult::Closed}}) {
        engine::Task<AdWatchResult> shown = provider.ShowRewardedAd("Revive");
        Frames(30);
        FakeAdWindow& window = OpenWindow();
        // The handle can still be asked about the window after it is destroyed, when the plain
        // reference may no longer be touched.
        engine::Handle<FakeAdWindow> handle(&window);
        (c.watch ? window.watchButton : window.cancelButton)->onClick.Invoke();
        ASSERT_TRUE(shown.IsDone());
        EXPECT_EQ(shown.Result(), c.expected);
        // No frame has run since the first click, so the window object still exists and its button
        // can be invoked again.
        window.watchButton->onClick.Invoke();  // a late second click changes nothing
        Frames(60);
        EXPECT_FALSE(handle.IsAlive());
    }
}

TEST_F(FakeAdWindowTest, AWindowDestroyedUnansweredEndsTheShowAsClosed) {
    engine::Task<AdWatchResult> shown = provider.ShowInterstitialAd("LevelCompleted");
    // This way out bypasses both buttons and CancelOpenAd. The task must complete all the same, or
    // whoever awaits the show would wait forever.
    world.Destroy(&OpenWindow().GetGameObject());
    Frame();
    ASSERT_TRUE(shown.IsDone());
    EXPECT_EQ(shown.Result(), AdWatchResult::Closed);
}

TEST_F(FakeAdWindowTest, ANewShowAnswersTheOpenWindowFirst) {
    engine::Task<AdWatchResult> first = provider.ShowInterstitialAd("A");
    engine::Task<AdWatchResult> second = provider.ShowRewardedAd("B");
    EXPECT_EQ(first.Result(), AdWatchResult::Closed);
    EXPECT_FALSE(second.IsDone());
    // Gives the window of A time to close, so the single window left has to be the one of B.
    Frames(60);
    ASSERT_EQ(builder->CurrentWindows().size(), 1u);
    EXPECT_EQ(OpenWindow().placementText->GetText(), "B");
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Each case builds its own container. With nothing bound the installer supplies the fake provider;
// with NoAdsProvider already bound it leaves that one in place.
TEST_F(FakeAdWindowTest, TheFakeAdsModuleBindsItsProviderOnlyWhenNoneIsBound) {
    struct Case {
        bool otherBound;
        bool expectFake;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        engine::Container ads;
        // The installed provider opens its window through this builder, which is the one
        // OpenWindow searches below.
        ads.Bind<corvane::ui::UiBuilder>().FromInstance(builder);
        // The other provider is bound before InstallBindings runs, so the installer can find it.
        if (c.otherBound)
            ads.Bind<corvane::advertising::IAdProvider>()
                .To<corvane::advertising::NoAdsProvider>()
                .AsSingle();
        corvane::advertising::FakeAdsInstaller installer;
        installer.Inject(ads);
        installer.InstallBindings();
        ads.Build();
        // Hides the fixture's provider of the same name; the show below goes through the one
        // resolved from the container.
        auto provider = ads.Resolve<corvane::advertising::IAdProvider>();
        auto* fake = dynamic_cast<corvane::advertising::FakeAdProvider*>(provider.get());
        ASSERT_EQ(fake != nullptr, c.expectFake);
        if (fake == nullptr)
            continue;
        engine::Task<AdWatchResult> shown = fake->ShowRewardedAd("Revive");
        OpenWindow().watchButton->onClick.Invoke();
        EXPECT_EQ(shown.Result(), AdWatchResult::Watched);
        // The window closes while the container and the provider resolved from it are still alive,
        // as both end with this pass.
        Frames(60);
    }
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Both runs of Verify report Verified, once without any settings and once with incomplete ones;
// the problems appear in the error log alone.
TEST_F(FakeAdWindowTest, TheMediationSelfCheckLogsProblemsButNeverBlocksStartUp) {
    corvane::advertising::MediationAdsInstaller installer;
    EXPECT_TRUE(installer.Verify().Verified);
    EXPECT_EQ(LogCount(engine::LogLevel::Error,
                       "Mediation settings are missing at Settings/MediationSettings"),
              1u);
    // The key and two android units are given but no banner unit, so the banner message is
    // expected once and the key message not at all.
    WriteResource("Settings/MediationSettings",
                  R"({"SdkKey": "k", "android": {"interstitial": "i", "rewarded": "r"}})");
    EXPECT_TRUE(installer.Verify().Verified);
    EXPECT_EQ(LogCount(engine::LogLevel::Error,
                       "The banner ad unit id is not set, banner ads will not work properly"),
              1u);
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "No sdk key is provided"), 0u);
}

}  // namespace
}  // namespace uitest
