/*
 * Tests the mediation-backed ad provider against a scripted service and a scripted retry timer.
 * The service records initialisation, loads, shows and banner calls, while the test plays the ad
 * SDK by calling the listener the provider registered. Those callbacks decide how the task of the
 * pending show completes, when a format is loaded again and which events are raised. The fixture
 * starts the provider and finishes initialisation, so the first loads and the banner creation are
 * already recorded when a test body begins.
 */
#include "framework/corvane/advertising/providers/MediationAdProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "tests/framework/advertising/ScriptedMediationService.h"

namespace corvane::advertising {
namespace {

using testing::ScriptedMediationService;
using testing::ScriptedRetryTimer;

// The ids differ between the platforms, so picking the ios set by mistake would show up in the
// recorded loads and banner calls. An empty key gives settings that exist but must not lead to
// initialisation.
std::shared_ptr<MediationSettings> MediationTestSettings(std::string key = "key") {
    auto settings = std::make_shared<MediationSettings>();
    settings->SdkKey = std::move(key);
    settings->android = {"int-1", "rew-1", "ban-1"};
    settings->ios = {"ios-int", "ios-rew", "ios-ban"};
    return settings;
}

// Only the unit varies. The remaining fields all hold different values, so the revenue test would
// notice two of them being swapped.
MediationAdInfo MediationTestAd(const std::string& unit) {
    return {unit, "NetA", "net-placement-7", "Revive", "creative-3", 0.012};
}

class MediationAdProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added before the provider exists, so that messages from its construction and start-up
        // are captured too.
        engine::Log::AddSink(log);
        provider = std::make_unique<MediationAdProvider>(service, timer, MediationTestSettings());
        provider->Start();
        // Comes after Start, which has to ask for initialisation first; the loads checked in the
        // first test follow from this call.
        service.FinishInitialization();
        // Set by hand because no load is answered here. Tests clear a flag again to play a format
        // that has no ad to show.
        service.ready[AdFormat::Interstitial] = true;
        service.ready[AdFormat::Rewarded] = true;
    }
    // The log is global and would otherwise go on feeding this sink during later tests.
    void TearDown() override { engine::Log::RemoveSink(log); }

    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    ScriptedMediationService service;
    ScriptedRetryTimer timer;
    // Declared last and so destroyed first: the provider still detaches its listener from the
    // service when it goes away.
    std::unique_ptr<MediationAdProvider> provider;
};

TEST_F(MediationAdProviderTest, InitialisesWithTheKeyAndLoadsEveryFormatOfTheAndroidUnits) {
    // Comparing the whole list also proves that initialisation was requested exactly once.
    ASSERT_EQ(service.initializedWith, std::vector<std::string>{"key"});
    ASSERT_EQ(service.loads.size(), 2u);
    EXPECT_EQ(service.loads[0].format, AdFormat::Interstitial);
    EXPECT_EQ(service.loads[0].unit, "int-1");
    EXPECT_EQ(service.loads[1].format, AdFormat::Rewarded);
    EXPECT_EQ(service.loads[1].unit, "rew-1");
    // The banner is created rather than loaded, which is why only two loads are recorded for three
    // ad units.
    EXPECT_EQ(service.bannerCalls, std::vector<std::string>{"create ban-1"});
    provider->ShowBanner();
    provider->HideBanner();
    EXPECT_EQ(service.bannerCalls,
              (std::vector<std::string>{"create ban-1", "show ban-1", "hide ban-1"}));
}

// Runs once with no settings at all and once with an empty key. Either way the provider stays
// inert: it registers no listener and passes nothing on to the service.
TEST(MediationAdProviderInertTest, WithoutSettingsOrKeyNeverInitialisesNorHasAds) {
    for (std::shared_ptr<MediationSettings> settings :
         {std::shared_ptr<MediationSettings>(), MediationTestSettings("")}) {
        ScriptedMediationService service;
        // The service claims to be initialised and to have both formats ready, so the negative
        // answers below can only come from the provider's own state.
        service.initialized = true;
        service.ready[AdFormat::Interstitial] = service.ready[AdFormat::Rewarded] = true;
        ScriptedRetryTimer timer;
        MediationAdProvider provider(service, timer, settings);
        provider.Start();
        EXPECT_TRUE(service.initializedWith.empty());
        EXPECT_FALSE(service.HasListener());
        EXPECT_FALSE(provider.HasRewardedVideos());
        EXPECT_FALSE(provider.HasInterstitialAndNotCapped("Revive"));
        engine::Task<AdWatchResult> shown = provider.ShowRewardedAd("Revive");
        // The task is complete as soon as it is returned. No listener is registered, so no later
        // callback could finish it.
        ASSERT_TRUE(shown.IsDone());
        EXPECT_EQ(shown.Result(), AdWatchResult::NotAvailable);
        provider.ShowBanner();
        EXPECT_TRUE(service.shows.empty());
        EXPECT_TRUE(service.bannerCalls.empty());
    }
}

TEST_F(MediationAdProviderTest, StartingTwiceIsAnError) {
    // SetUp has already made the first call.
    EXPECT_THROW(provider->Start(), std::logic_error);
}

TEST_F(MediationAdProviderTest, NoReadyAdOrNoInitialisationAnswersNotAvailableAtOnce) {
    service.ready[AdFormat::Rewarded] = false;
    engine::Task<AdWatchResult> rewarded = provider->ShowRewardedAd("Revive");
    ASSERT_TRUE(rewarded.IsDone());
    EXPECT_EQ(rewarded.Result(), AdWatchResult::NotAvailable);

    // The interstitial flag is still true, so the missing initialisation alone makes the answer
    // negative.
    service.initialized = false;
    EXPECT_FALSE(provider->HasInterstitialVideos());
    engine::Task<AdWatchResult> inter = provider->ShowInterstitialAd("LevelFailed");
    ASSERT_TRUE(inter.IsDone());
    EXPECT_EQ(inter.Result(), AdWatchResult::NotAvailable);
    // Neither refused show may reach the service, where it would be recorded.
    EXPECT_TRUE(service.shows.empty());
}

// Each value stands for one listener call, which the switch in the test below makes with fixed
// arguments.
enum class MediationStep { Displayed, Clicked, Reward, Hidden, DisplayFailed, LoadFailed };

// The steps are played in order, and expected is the result after the last of them. The name
// becomes part of the generated test's name, so it must be unique and free of spaces and
// punctuation.
struct MediationOutcomeCase {
    const char* name;
    AdFormat format;
    std::vector<MediationStep> steps;
    AdWatchResult expected;
};

class MediationOutcomeTest : public MediationAdProviderTest,
                             public ::testing::WithParamInterface<MediationOutcomeCase> {};

TEST_P(MediationOutcomeTest, CallbacksDecideTheResultOfTheShow) {
    const MediationOutcomeCase& c = GetParam();
    engine::Task<AdWatchResult> shown = c.format == AdFormat::Rewarded
                                            ? provider->ShowRewardedAd("Revive")
                                            : provider->ShowInterstitialAd("LevelFailed");
    ASSERT_EQ(service.shows.size(), 1u);
    EXPECT_EQ(service.shows[0].placement,
              c.format == AdFormat::Rewarded ? "Revive" : "LevelFailed");
    MediationAdInfo ad = MediationTestAd(service.shows[0].unit);
    for (MediationStep step : c.steps) {
        // Checked before every step, so a case fails if its show completes earlier than at the
        // last step.
        EXPECT_FALSE(shown.IsDone());
        IMediationListener& l = service.Listener();
        switch (step) {
            case MediationStep::Displayed:
                l.OnDisplayed(c.format, ad);
                break;
            case MediationStep::Clicked:
                l.OnClicked(c.format, ad);
                break;
            case MediationStep::Reward:
                l.OnRewardReceived(ad);
                break;
            case MediationStep::Hidden:
                l.OnHidden(c.format, ad);
                break;
            case MediationStep::DisplayFailed:
                l.OnDisplayFailed(c.format, ad, {5, "x"});
                break;
            case MediationStep::LoadFailed:
                l.OnLoadFailed(c.format, ad.adUnitId, {2, "y"});
                break;
        }
    }
    ASSERT_TRUE(shown.IsDone());
    EXPECT_EQ(shown.Result(), c.expected);
}

using S = MediationStep;
// A rewarded ad that is hidden without a reward counts as Closed and with one as Watched, while an
// interstitial has no reward and counts as Watched once hidden. A click outranks the reward in
// either order. A display failure gives Closed, and a failed load of the shown format gives
// NotAvailable.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, MediationOutcomeTest,
    ::testing::Values(
        MediationOutcomeCase{"RewardedClosedEarly",
                             AdFormat::Rewarded,
                             {S::Displayed, S::Hidden},
                             AdWatchResult::Closed},
        MediationOutcomeCase{"RewardedRewarded",
                             AdFormat::Rewarded,
                             {S::Displayed, S::Reward, S::Hidden},
                             AdWatchResult::Watched},
        MediationOutcomeCase{"RewardedClickedNoReward",
                             AdFormat::Rewarded,
                             {S::Clicked, S::Hidden},
                             AdWatchResult::Clicked},
        MediationOutcomeCase{"RewardedRewardedThenClicked",
                             AdFormat::Rewarded,
                             {S::Reward, S::Clicked, S::Hidden},
                             AdWatchResult::Clicked},
        MediationOutcomeCase{"RewardedClickedThenRewarded",
                             AdFormat::Rewarded,
                             {S::Clicked, S::Reward, S::Hidden},
                             AdWatchResult::Clicked},
        MediationOutcomeCase{
            "RewardedDisplayFailed", AdFormat::Rewarded, {S::DisplayFailed}, AdWatchResult::Closed},
        MediationOutcomeCase{
            "InterClosed", AdFormat::Interstitial, {S::Hidden}, AdWatchResult::Watched},
        MediationOutcomeCase{"InterClicked",
                             AdFormat::Interstitial,
                             {S::Clicked, S::Hidden},
                             AdWatchResult::Clicked},
        MediationOutcomeCase{"InterDisplayFailed",
                             AdFormat::Interstitial,
                             {S::DisplayFailed},
                             AdWatchResult::Closed},
        MediationOutcomeCase{"InterLoadFailedWhileShown",
                             AdFormat::Interstitial,
                             {S::LoadFailed},
                             AdWatchResult::NotAvailable}),
    [](const ::testing::TestParamInfo<MediationOutcomeCase>& info) { return info.param.name; });

TEST_F(MediationAdProviderTest, AClickOnOneAdDoesNotCarryIntoTheNext) {
    engine::Task<AdWatchResult> first = provider->ShowInterstitialAd("A");
    service.Listener().OnClicked(AdFormat::Interstitial, MediationTestAd("int-1"));
    // Ends the clicked ad by a display failure rather than by hiding it, so the click is still
    // unused when the next show starts.
    service.Listener().OnDisplayFailed(AdFormat::Interstitial, MediationTestAd("int-1"), {1, ""});
    EXPECT_EQ(first.Result(), AdWatchResult::Closed);
    engine::Task<AdWatchResult> second = provider->ShowRewardedAd("B");
    service.Listener().OnHidden(AdFormat::Rewarded, MediationTestAd("rew-1"));
    // A leftover click would make this Clicked instead of Closed.
    EXPECT_EQ(second.Result(), AdWatchResult::Closed);
}

TEST_F(MediationAdProviderTest, ANewShowClosesThePendingOne) {
    engine::Task<AdWatchResult> first = provider->ShowInterstitialAd("A");
    engine::Task<AdWatchResult> second = provider->ShowRewardedAd("B");
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result(), AdWatchResult::Closed);
    EXPECT_FALSE(second.IsDone());
    // B and C share format and unit, so closing the pending show does not depend on the format
    // changing.
    engine::Task<AdWatchResult> third = provider->ShowRewardedAd("C");
    EXPECT_EQ(second.Result(), AdWatchResult::Closed);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "ShowRewardedAd called, but currently shown ad is supposedly not "
                              "over yet. Closing previous."));
    // The callbacks name a unit but no particular show, so they count for the latest one: C gets
    // the reward, while B keeps the Closed it already has.
    service.Listener().OnRewardReceived(MediationTestAd("rew-1"));
    service.Listener().OnHidden(AdFormat::Rewarded, MediationTestAd("rew-1"));
    EXPECT_EQ(third.Result(), AdWatchResult::Watched);
}

// Failing to load, hiding and clicking an interstitial would each affect a pending interstitial
// show; here the pending show is a rewarded one and must ignore all three.
TEST_F(MediationAdProviderTest, CallbacksOfTheOtherFormatLeaveTheShownAdAlone) {
    engine::Task<AdWatchResult> rewarded = provider->ShowRewardedAd("Revive");
    IMediationListener& l = service.Listener();
    l.OnLoadFailed(AdFormat::Interstitial, "int-1", {3, "no fill"});
    l.OnHidden(AdFormat::Interstitial, MediationTestAd("int-1"));
    l.OnClicked(AdFormat::Interstitial, MediationTestAd("int-1"));
    EXPECT_FALSE(rewarded.IsDone());
    l.OnRewardReceived(MediationTestAd("rew-1"));
    l.OnHidden(AdFormat::Rewarded, MediationTestAd("rew-1"));
    // Watched also proves that the interstitial's click was not noted, since a click would have
    // outranked the reward.
    EXPECT_EQ(rewarded.Result(), AdWatchResult::Watched);
}

TEST_F(MediationAdProviderTest, FailedLoadsRetryWithBoundedBackOffPerFormat) {
    IMediationListener& l = service.Listener();
    std::vector<double> delays;
    for (int i = 0; i < 7; ++i) {
        size_t loadsBefore = service.loads.size();
        l.OnLoadFailed(AdFormat::Interstitial, "int-1", {204, "no fill"});
        // Exactly one retry is queued per failure, and running it leaves the queue empty for the
        // next pass.
        ASSERT_EQ(timer.pending.size(), 1u);
        delays.push_back(timer.pending[0].first);
        timer.RunPending();
        ASSERT_EQ(service.loads.size(), loadsBefore + 1);
        EXPECT_EQ(service.loads.back().format, AdFormat::Interstitial);
    }
    // The delay doubles with each failure in a row, from 2 up to 32 at the fifth, and then stays
    // there for the sixth and seventh.
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 32, 32}));

    l.OnLoadFailed(AdFormat::Rewarded, "rew-1", {204, "no fill"});
    // Seven interstitial failures have gone before, yet the rewarded format starts at 2 because it
    // keeps its own count.
    EXPECT_EQ(timer.pending.back().first, 2);
    timer.RunPending();

    l.OnLoaded(AdFormat::Interstitial, MediationTestAd("int-1"));
    l.OnLoadFailed(AdFormat::Interstitial, "int-1", {204, "no fill"});
    // The successful load has reset the count; without that, this failure would wait 32 again.
    EXPECT_EQ(timer.pending.back().first, 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "Failed to load interstitial: int-1. Error: 204 no fill"));
    // This text has a space before the colon after Error and the interstitial one has none, so the
    // two expected strings cannot be merged into one pattern.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "Failed to load rewarded: rew-1. Error : 204 no fill"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Interstitial is loaded: int-1 (NetA)"));
}

// The retry stays queued in the timer after the provider is destroyed. Running it then must
// neither touch the dead object nor start a load.
TEST_F(MediationAdProviderTest, ARetryDueAfterTheProviderIsGoneDoesNothing) {
    service.Listener().OnLoadFailed(AdFormat::Rewarded, "rew-1", {1, ""});
    size_t loads = service.loads.size();
    provider.reset();
    EXPECT_FALSE(service.HasListener());
    timer.RunPending();
    EXPECT_EQ(service.loads.size(), loads);
}

TEST_F(MediationAdProviderTest, ClosedAndFailedAdsAreLoadedAgain) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        size_t loads = service.loads.size();
        // No show is pending here, and u is none of the configured units; the format is loaded
        // again all the same.
        service.Listener().OnHidden(format, MediationTestAd("u"));
        service.Listener().OnDisplayFailed(format, MediationTestAd("u"), {1, ""});
        // Each of the two callbacks starts one load of its own.
        ASSERT_EQ(service.loads.size(), loads + 2);
        EXPECT_EQ(service.loads.back().format, format);
    }
}

TEST_F(MediationAdProviderTest, AvailabilityIsAnnouncedOnLoadShowAndFinish) {
    std::vector<bool> rewarded, inter;
    auto a =
        provider->RewardedAdAvailabilityChanged.Subscribe([&](bool v) { rewarded.push_back(v); });
    auto b =
        provider->InterstitialAdAvailabilityChanged.Subscribe([&](bool v) { inter.push_back(v); });
    service.Listener().OnLoaded(AdFormat::Rewarded, MediationTestAd("rew-1"));
    EXPECT_EQ(rewarded, std::vector<bool>{true});
    engine::Task<AdWatchResult> shown = provider->ShowRewardedAd("Revive");
    // Cleared before the ad is hidden, because the event raised at the end reports whether an ad
    // is ready at that moment.
    service.ready[AdFormat::Rewarded] = false;
    service.Listener().OnHidden(AdFormat::Rewarded, MediationTestAd("rew-1"));
    // The first true comes from the load, the second from the show, when the flag was still set,
    // and the false from the end of the show.
    EXPECT_EQ(rewarded, (std::vector<bool>{true, true, false}));
    // The interstitial event is raised once in this run although no interstitial was loaded or
    // shown.
    EXPECT_EQ(inter, std::vector<bool>{true});
}

TEST_F(MediationAdProviderTest, PaidImpressionsAreReportedWithFormatCurrencyAndCountry) {
    std::vector<AdRevenueInfo> paid;
    auto s =
        provider->RevenueReceived.Subscribe([&](const AdRevenueInfo& r) { paid.push_back(r); });
    // No banner has been shown, so the report depends on the callback alone and not on a pending
    // show.
    service.Listener().OnRevenuePaid(AdFormat::Banner, MediationTestAd("ban-1"));
    ASSERT_EQ(paid.size(), 1u);
    const AdRevenueInfo& r = paid[0];
    // The network is a constant of the provider, whereas the source is the network named in the ad
    // info.
    EXPECT_EQ(r.Network, MediationNetworkName);
    EXPECT_EQ(r.Source, "NetA");
    EXPECT_EQ(r.Placement, "Revive");
    EXPECT_EQ(r.AdNetworkPlacement, "net-placement-7");
    EXPECT_EQ(r.AdUnitId, "ban-1");
    EXPECT_EQ(r.CreativeId, "creative-3");
    EXPECT_EQ(r.AdFormat, AdFormat::Banner);
    // Currency and country are not among the values MediationTestAd fills in, so the provider has
    // to add them to the report itself.
    EXPECT_EQ(r.Currency, "USD");
    EXPECT_DOUBLE_EQ(r.Value, 0.012);
    EXPECT_EQ(r.Country, "DE");
}

}  // namespace
}  // namespace corvane::advertising
