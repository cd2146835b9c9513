#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "framework/corvane/advertising/AdCapping.h"
#include "framework/corvane/advertising/AdDisabler.h"
#include "framework/corvane/advertising/AdSignals.h"
#include "framework/corvane/advertising/AdsInfoProvider.h"
#include "framework/corvane/advertising/Advertiser.h"
#include "framework/corvane/advertising/IAdProvider.h"
#include "framework/corvane/advertising/InterstitialsAvailabilityController.h"
#include "framework/corvane/advertising/NoAdsProvider.h"
#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/saves/SaveablesRegistry.h"
#include "framework/corvane/sound/ISounds.h"

namespace advertisertest {

using namespace corvane::advertising;
using corvane::configs::InterstitialConfig;
using corvane::configs::PlacementsCappingSetup;
using std::chrono::seconds;

class AdsClock : public ITimeProvider {
public:
    corvane::saves::DateTime CurrentTime() const override { return now; }
    // Starts 438,000 hours, about fifty years, after the default DateTime, so the current time is
    // far from both that value and DateTime::min(), which the history uses for "never".
    corvane::saves::DateTime now = corvane::saves::DateTime{} + std::chrono::hours(24 * 365 * 50);
};

class AdsSounds : public corvane::sound::ISounds {
public:
    bool SoundsEnabled() const override { return true; }
    void SetSoundsEnabled(bool) override {}
    bool MusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    void PlayTheme(const std::shared_ptr<engine::AudioClip>&, float) override {}
    void PlaySound(const std::shared_ptr<engine::AudioClip>&, float, float, float, float) override {
    }
    void Mute() override { muted = true; }
    void Unmute() override { muted = false; }
    void ApplySettings(bool, bool) override {}
    void SetMasterVolume(float, float) override {}
    // The only state that is kept: the tests need to know whether sound is off during a show and
    // back on after it.
    bool muted = false;
};

/// A provider whose shows end when the test says so, or fail at once when told to throw.
class ScriptedAdProvider : public IAdProvider {
public:
    void Start() override { ++starts; }
    bool HasRewardedVideos() const override { return rewarded; }
    bool HasInterstitialVideos() const override { return interstitial; }
    // Ignores the placement, so when a test sees a difference between placements it comes from the
    // capping and not from the provider.
    bool HasRewardedVideoAndNotCapped(const std::string&) const override { return rewarded; }
    bool HasInterstitialAndNotCapped(const std::string&) const override { return interstitial; }
    engine::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override {
        return Show(placement);
    }
    engine::Task<AdWatchResult> ShowRewardedAd(std::string placement) override {
        return Show(placement);
    }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }

    // Both ad formats end up here. This is a plain function and not a coroutine, so with
    // throwOnShow the exception leaves the call itself, before any task exists; the advertiser has
    // to cope with that as well as with a task that fails later.
    engine::Task<AdWatchResult> Show(const std::string& placement) {
        // Recorded before the possible throw, so shown lists attempts and not successes.
        shown.push_back(placement);
        if (throwOnShow)
            throw std::runtime_error("ad service crashed");
        // A completed source cannot be completed again, so each show gets a new one. pending
        // therefore always refers to the latest show, and a test should finish one show before
        // starting the next.
        pending = engine::CompletionSource<AdWatchResult>();
        return pending.GetTask();
    }

    bool rewarded = true;
    bool interstitial = true;
    bool throwOnShow = false;
    bool bannerShown = false;
    int starts = 0;
    std::vector<std::string> shown;
    engine::CompletionSource<AdWatchResult> pending;
};

// Saves nothing and only counts requests, so a test can check that a change asks for exactly one
// save.
class AdsCountingScheduler : public corvane::saves::ISaveScheduler {
public:
    void ScheduleSave() override { ++requests; }
    int requests = 0;
};

/// The advertiser wired by hand over real capping, history and removed-ads flag; every
/// signal is recorded as "Name:placement[:value]".
class AdvertiserFixture : public testing::Test {
protected:
    // The order follows the dependencies: the history gets its clock before the capping gets the
    // history, and the signals are declared and recorded before the advertiser is given the bus
    // and initialized, so nothing it fires is missed.
    AdvertiserFixture() {
        info->Inject(clock);
        capping->Inject(info, config);
        availability->Inject(config);
        disabler->Inject(scheduler, registry);
        disabler->Initialize();
        // Puts the flag in the state of a game without a save, in which ads are not disabled.
        disabler->PrepareInitial();
        DeclareAndRecord();
        advertiser->Inject(provider, capping, availability, info, disabler, sounds, bus, config,
                           nullptr);
        // Also starts the provider, which is why a later test finds starts at 1 without having
        // done anything.
        advertiser->Initialize();
    }

    void DeclareAndRecord() {
        Record<RewardedAdRequested>("RewardedAdRequested", [](auto& s) { return s.isAdAvailable; });
        Record<RewardedAdStarted>("RewardedAdStarted");
        Record<RewardedAdWatched>("RewardedAdWatched",
                                  [](auto& s) { return std::string(ToString(s.result)); });
        Record<InterstitialAdRequested>("InterstitialAdRequested",
                                        [](auto& s) { return s.isAdAvailable; });
        Record<InterstitialAdStarted>("InterstitialAdStarted");
        Record<InterstitialAdWatched>("InterstitialAdWatched",
                                      [](auto& s) { return std::string(ToString(s.result)); });
        Record<BannerRequested>("BannerRequested", [](auto& s) { return s.isAdAvailable; });
        Record<BannerStarted>("BannerStarted");
        Record<BannerWatched>("BannerWatched");
    }

    // For signals that carry only a placement, for example "BannerStarted:default".
    template <typename S>
    void Record(std::string name) {
        bus->DeclareSignal<S>();
        subs.push_back(bus->Subscribe<S>(
            [this, name](const S& s) { signals.push_back(name + ":" + s.placement); }));
    }
    // For signals with one more value: the callable picks it from the signal and Text turns it
    // into a string, for example "RewardedAdRequested:Revive:true".
    template <typename S, typename V>
    void Record(std::string name, V value) {
        bus->DeclareSignal<S>();
        subs.push_back(bus->Subscribe<S>([this, name, value](const S& s) {
            signals.push_back(name + ":" + s.placement + ":" + Text(value(s)));
        }));
    }
    // Callers wrap names in std::string before they get here. A bare const char* would choose this
    // bool overload, since pointer to bool is a standard conversion and beats the conversion to
    // std::string, and the text would read "true".
    static std::string Text(bool b) { return b ? "true" : "false"; }
    static std::string Text(const std::string& s) { return s; }

    /// Shows an interstitial that ends with `result`, `after` seconds later.
    void WatchInterstitial(const std::string& placement, int after = 0) {
        // The clock moves before the show, so the watch is registered at the new time. The show is
        // then completed at once as Watched, whatever the placement.
        clock->now += seconds(after);
        auto task = advertiser->ShowInterstitialAd(placement);
        provider->pending.TrySetResult(AdWatchResult::Watched);
        // A failed ASSERT returns only from this helper; the calling test continues.
        ASSERT_TRUE(task.IsDone());
    }

    std::shared_ptr<AdsClock> clock = std::make_shared<AdsClock>();
    std::shared_ptr<AdsInfoProvider> info = std::make_shared<AdsInfoProvider>();
    std::shared_ptr<InterstitialConfig> config = std::make_shared<InterstitialConfig>();
    std::shared_ptr<AdCapping> capping = std::make_shared<AdCapping>();
    std::shared_ptr<InterstitialsAvailabilityController> availability =
        std::make_shared<InterstitialsAvailabilityController>();
    std::shared_ptr<AdsCountingScheduler> scheduler = std::make_shared<AdsCountingScheduler>();
    std::shared_ptr<corvane::saves::SaveablesRegistry> registry =
        std::make_shared<corvane::saves::SaveablesRegistry>();
    std::shared_ptr<AdDisabler> disabler = std::make_shared<AdDisabler>();
    std::shared_ptr<AdsSounds> sounds = std::make_shared<AdsSounds>();
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<ScriptedAdProvider> provider = std::make_shared<ScriptedAdProvider>();
    std::shared_ptr<Advertiser> advertiser = std::make_shared<Advertiser>();
    std::vector<std::string> signals;
    // Declared last and so destroyed first: the recording lambdas write to signals through this,
    // and they must not outlast it or the bus.
    std::vector<engine::Subscription> subs;
};

TEST(AdTypesTest, NamesAndWatchedResults) {
    EXPECT_STREQ(ToShortName(AdFormat::Interstitial), "inter");
    EXPECT_STREQ(ToShortName(AdFormat::Rewarded), "reward");
    EXPECT_STREQ(ToShortName(AdFormat::Banner), "banner");
    EXPECT_STREQ(ToShortName(AdFormat::Mrec), "mrec");
    // A value outside the enum must still give a name and not fall off the end of the function.
    EXPECT_STREQ(ToShortName(static_cast<AdFormat>(42)), "unknown");
    // Clicked counts as watched too; closing an ad early does not, and neither do the three
    // results for an ad that was never shown.
    for (auto [result, watched] :
         std::vector<std::pair<AdWatchResult, bool>>{{AdWatchResult::Watched, true},
                                                     {AdWatchResult::Clicked, true},
                                                     {AdWatchResult::Closed, false},
                                                     {AdWatchResult::NotAvailable, false},
                                                     {AdWatchResult::Disabled, false},
                                                     {AdWatchResult::OnCooldown, false}})
        EXPECT_EQ(IsWatched(result), watched) << ToString(result);
}

TEST_F(AdvertiserFixture, InterstitialShowsMutedAndSignalsEveryStep) {
    auto task = advertiser->ShowInterstitialAd("LevelCompleted");
    // Sound goes off as soon as the show starts and stays off while the provider's task is open.
    EXPECT_TRUE(sounds->muted);
    EXPECT_FALSE(task.IsDone());
    provider->pending.TrySetResult(AdWatchResult::Closed);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), AdWatchResult::Closed);
    EXPECT_FALSE(sounds->muted);
    EXPECT_EQ(signals, (std::vector<std::string>{"InterstitialAdRequested:LevelCompleted:true",
                                                 "InterstitialAdStarted:LevelCompleted",
                                                 "InterstitialAdWatched:LevelCompleted:Closed"}));
    ASSERT_EQ(info->Entries().size(), 1u);
    // An ad that was closed early still enters the history, with its real result.
    EXPECT_EQ(info->Entries().front().WatchResult, AdWatchResult::Closed);
}

TEST_F(AdvertiserFixture, AbsentPlacementFallsBackToGeneric) {
    // An unavailable rewarded ad is still passed on to the provider: the request signal says
    // false, yet "GenericRewarded" appears in shown, and the provider's own answer becomes the
    // result.
    provider->rewarded = false;
    auto rewarded = advertiser->ShowRewardedAd("");
    provider->pending.TrySetResult(AdWatchResult::NotAvailable);
    auto inter = advertiser->ShowInterstitialAd("");
    provider->pending.TrySetResult(AdWatchResult::Watched);
    EXPECT_EQ(provider->shown, (std::vector<std::string>{"GenericRewarded", "GenericInt"}));
    EXPECT_EQ(signals.front(), "RewardedAdRequested:GenericRewarded:false");
    // Index 2 is the third signal of the rewarded show, so the watched signal comes last, after
    // the request and one signal in between.
    EXPECT_EQ(signals[2], "RewardedAdWatched:GenericRewarded:NotAvailable");
}

// However a show ends, the game's sound comes back; a failure registers nothing and fires no
// watched signal.
TEST_F(AdvertiserFixture, ProviderFailureUnmutesAndRecordsNothing) {
    struct Case {
        const char* name;
        bool rewarded;
        // True makes the provider's call itself throw; false lets the show begin and fails its
        // task afterwards. Both ways are tried for both formats.
        bool throwOnShow;
    };
    for (Case c : {Case{"interstitial throws", false, true}, Case{"rewarded throws", true, true},
                   Case{"interstitial fails later", false, false},
                   Case{"rewarded fails later", true, false}}) {
        SCOPED_TRACE(c.name);
        // Drops the previous round's signals. The history is not cleared, so an entry left by an
        // earlier round would also fail the check below.
        signals.clear();
        provider->throwOnShow = c.throwOnShow;
        auto task = c.rewarded ? advertiser->ShowRewardedAd("Revive")
                               : advertiser->ShowInterstitialAd("LevelFailed");
        if (!c.throwOnShow) {
            // Checked only for the late failure; when the call throws, the show is already over
            // and the sound is back on.
            EXPECT_TRUE(sounds->muted);
            provider->pending.TrySetException(
                std::make_exception_ptr(std::runtime_error("ad window lost")));
        }
        ASSERT_TRUE(task.IsDone());
        // The error is stored in the advertiser's task, even when the provider threw directly, and
        // comes out when the result is read.
        EXPECT_THROW(task.Result(), std::runtime_error);
        EXPECT_FALSE(sounds->muted);
        EXPECT_TRUE(info->Entries().empty());
        for (const auto& s : signals)
            EXPECT_EQ(s.find("Watched"), std::string::npos) << s;
    }
}

TEST_F(AdvertiserFixture, RemovedAdsStopInterstitialsAndBannerButNotRewarded) {
    advertiser->ShowBanner();
    EXPECT_TRUE(provider->bannerShown);
    // Removes the three signals of the banner shown before the purchase, so the later checks see
    // only what happens afterwards.
    signals.clear();
    disabler->RemoveAds();
    EXPECT_EQ(scheduler->requests, 1);
    EXPECT_TRUE(disabler->ShouldDisableAds());

    auto inter = advertiser->ShowInterstitialAd("LevelCompleted");
    ASSERT_TRUE(inter.IsDone());
    EXPECT_EQ(inter.Result(), AdWatchResult::Disabled);
    EXPECT_FALSE(sounds->muted);
    EXPECT_TRUE(info->Entries().empty());
    // A disabled interstitial ends before the request signal, without muting and without a history
    // entry, so it leaves no trace besides its result.
    EXPECT_TRUE(signals.empty());

    // The banner that is already visible is expected to be gone after this check; the test does
    // not require RemoveAds to hide it by itself.
    advertiser->CheckState();
    EXPECT_FALSE(provider->bannerShown);
    advertiser->ShowBanner();
    EXPECT_FALSE(provider->bannerShown);
    // Unlike the interstitial, a banner request is still announced, with false, and no started or
    // watched signal follows.
    EXPECT_EQ(signals, (std::vector<std::string>{"BannerRequested:default:false"}));

    // Rewarded ads are the player's own choice in this flow and still play with ads removed.
    auto rewarded = advertiser->ShowRewardedAd("Revive");
    provider->pending.TrySetResult(AdWatchResult::Watched);
    EXPECT_EQ(rewarded.Result(), AdWatchResult::Watched);
}

TEST_F(AdvertiserFixture, BannerSignalsInOrder) {
    advertiser->ShowBanner();
    EXPECT_EQ(signals,
              (std::vector<std::string>{"BannerRequested:default:true", "BannerStarted:default",
                                        "BannerWatched:default"}));
    advertiser->HideBanner();
    EXPECT_FALSE(provider->bannerShown);
}

TEST_F(AdvertiserFixture, CheckAnnouncesOnlyChangedRewardedAvailability) {
    EXPECT_EQ(provider->starts, 1);
    std::vector<bool> seen;
    auto sub = advertiser->RewardedAdAvailabilityChanged.Subscribe(
        [&](bool available) { seen.push_back(available); });
    // Traced call by call: still available, nothing; unavailable, false; unchanged, nothing;
    // available again, true. Four checks give two announcements.
    advertiser->CheckState();
    provider->rewarded = false;
    advertiser->CheckState();
    advertiser->CheckState();
    provider->rewarded = true;
    advertiser->CheckState();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    // Nobody listens to the advertiser's own events yet, so these two calls must pass without
    // effect and are not counted below.
    provider->InterstitialAdAvailabilityChanged.Invoke(false);
    provider->RevenueReceived.Invoke(AdRevenueInfo{});
    // Forwarded events arrive too.
    int forwarded = 0;
    auto a = advertiser->InterstitialAdAvailabilityChanged.Subscribe([&](bool) { ++forwarded; });
    auto b = advertiser->RevenueReceived.Subscribe([&](const AdRevenueInfo&) { ++forwarded; });
    provider->InterstitialAdAvailabilityChanged.Invoke(true);
    provider->RevenueReceived.Invoke(AdRevenueInfo{});
    // One call for each of the two events raised after subscribing, so nothing is delivered twice
    // or kept from before.
    EXPECT_EQ(forwarded, 2);
}

TEST_F(AdvertiserFixture, InterstitialAvailabilityByLevelSwitchAndProvider) {
    // The limit is inclusive: with 3, level 2 gets no ad and level 3 does.
    config->General.LevelToShowAd = 3;
    EXPECT_FALSE(advertiser->HasInterstitialAndNotCapped("LevelCompleted", 2));
    EXPECT_TRUE(advertiser->HasInterstitialAndNotCapped("LevelCompleted", 3));
    availability->Toggle(false);
    EXPECT_FALSE(advertiser->HasInterstitialAndNotCapped("LevelCompleted", 3));
    // The config event switches interstitials back on after Toggle(false), which shows that the
    // controller listens to it from the moment it is injected.
    config->defaultAvailabilityApplied.Invoke(true);
    EXPECT_TRUE(advertiser->HasInterstitialAndNotCapped("LevelCompleted", 3));
    // With level and switch both satisfied, a provider that has no ad still makes the answer
    // false.
    provider->interstitial = false;
    EXPECT_FALSE(advertiser->HasInterstitialAndNotCapped("LevelCompleted", 3));
}

TEST_F(AdvertiserFixture, GlobalCappingCoversEveryPlacement) {
    // One watch blocks all placements. With 60 seconds, the check 30 seconds later is capped and
    // the one at exactly 60 is free again, so the limit itself is already outside the capping.
    config->General.GlobalTimeCapping = 60;
    EXPECT_TRUE(advertiser->HasInterstitialAndNotCapped("LevelFailed"));
    WatchInterstitial("LevelCompleted");
    clock->now += seconds(30);
    EXPECT_FALSE(advertiser->HasInterstitialAndNotCapped("LevelFailed"));
    EXPECT_FALSE(advertiser->HasInterstitialAndNotCapped("LevelCompleted"));
    clock->now += seconds(30);
    EXPECT_TRUE(advertiser->HasInterstitialAndNotCapped("LevelFailed"));
    provider->interstitial = false;
    EXPECT_FALSE(advertiser->HasInterstitialAndNotCapped("LevelFailed"));
}

TEST_F(AdvertiserFixture, SpecificCappingByGroups) {
    // Placements in one group share a capping: watching any member blocks the others for that many
    // seconds. B belongs to both groups and can be blocked by either.
    config->General.SpecificCappings = {PlacementsCappingSetup{{"A", "B"}, 100},
                                        PlacementsCappingSetup{{"B", "C"}, 20}};
    struct Case {
        const char* watched;
        int secondsLater;
        const char* asked;
        bool capped;
    };
    for (Case c :
         {Case{"A", 50, "B", true}, Case{"A", 50, "C", false}, Case{"C", 10, "B", true},
          Case{"C", 30, "B", false}, Case{"A", 100, "A", false}, Case{"D", 0, "A", false}}) {
        SCOPED_TRACE(std::string(c.watched) + " then " + c.asked);
        // Overwrites the contents of the shared history instead of replacing the pointer, because
        // the capping and the advertiser hold the same object and must see it empty.
        AdsInfoProvider fresh;
        *info = fresh;
        // The assignment above also replaced the clock with the fresh object's empty one, so it
        // has to be injected again before the next watch.
        info->Inject(clock);
        WatchInterstitial(c.watched);
        clock->now += seconds(c.secondsLater);
        EXPECT_EQ(capping->IsCapped(c.asked), c.capped);
    }
}

TEST_F(AdvertiserFixture, HistoryKeepsNewestThirtyAndCappingUsesNewestWatch) {
    config->General.SpecificCappings = {PlacementsCappingSetup{{"Old"}, 1000}};
    WatchInterstitial("Old");
    for (int i = 0; i < 40; ++i)
        WatchInterstitial("Filler", 1);
    // The 41 watches exceed the stored amount, so the oldest entries are dropped, with "Old" the
    // first to go.
    EXPECT_EQ(info->Entries().size(), AdsInfoProvider::MaxStoredAmount);
    EXPECT_EQ(info->LastAdWatchTime("Old"), corvane::saves::DateTime::min());
    // Only 40 of the 1000 seconds have passed, yet "Old" is free: capping knows only what the
    // history still holds.
    EXPECT_FALSE(capping->IsCapped("Old"));
    // A new watch puts "Old" back in the history and restarts its 1000 seconds: still capped after
    // 999, free after one more.
    WatchInterstitial("Old", 1);
    clock->now += seconds(999);
    EXPECT_TRUE(capping->IsCapped("Old"));
    clock->now += seconds(1);
    EXPECT_FALSE(capping->IsCapped("Old"));
}

TEST(AdsInfoProviderTest, EmptyHistoryIsNeverAndDoesNotOverflow) {
    auto clock = std::make_shared<AdsClock>();
    AdsInfoProvider info;
    info.Inject(clock);
    EXPECT_EQ(info.LastAdWatchTime(), corvane::saves::DateTime::min());
    // Subtracting DateTime::min() from the current time would overflow, so "never watched" has to
    // be answered with the largest TimeSpan before any subtraction. A capping comparison then sees
    // a wait that is long enough.
    EXPECT_EQ(info.TimeSinceLastAdWatched(), corvane::saves::TimeSpan::max());
    EXPECT_EQ(info.TimeSinceLastAdWatched("Revive"), corvane::saves::TimeSpan::max());
    AdsInfoProvider uninjected;
    // Without a clock a watch cannot be given a time, so registering must fail clearly.
    EXPECT_THROW(uninjected.RegisterAdWatch("Revive", AdWatchResult::Watched), std::logic_error);
}

TEST(AdDisablerTest, SaveRecordRoundTrips) {
    AdDisabler disabler;
    auto scheduler = std::make_shared<AdsCountingScheduler>();
    disabler.Inject(scheduler, std::make_shared<corvane::saves::SaveablesRegistry>());
    disabler.PrepareInitial();
    EXPECT_FALSE(disabler.ShouldDisableAds());
    int raised = 0;
    auto sub = disabler.AdsDisabled.Subscribe([&] { ++raised; });
    disabler.RemoveAds();
    // One removal raises the event once; the new state is then carried over by the save record.
    EXPECT_EQ(raised, 1);
    auto save = disabler.Serialize();
    EXPECT_TRUE(save->ShouldDisable);
    AdDisabler loaded;
    // Loads into an object that was neither injected nor prepared, so the flag must come from the
    // record alone.
    loaded.Deserialize(*save, corvane::saves::UtcNow());
    EXPECT_TRUE(loaded.ShouldDisableAds());
    AdDisabler uninjected;
    // Removing ads has to schedule a save, so without a scheduler it reports a logic_error.
    EXPECT_THROW(uninjected.RemoveAds(), std::logic_error);
}

TEST(NoAdsProviderTest, NothingIsEverAvailable) {
    NoAdsProvider provider;
    provider.Start();
    EXPECT_FALSE(provider.HasRewardedVideos());
    EXPECT_FALSE(provider.HasInterstitialAndNotCapped("LevelCompleted"));
    auto task = provider.ShowRewardedAd("Revive");
    // The task is already finished when it is returned, so a caller that awaits it is never left
    // hanging, and the result says that no ad existed.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), AdWatchResult::NotAvailable);
}

TEST(AdvertiserUninjectedTest, ClearErrorBeforeInjection) {
    Advertiser advertiser;
    EXPECT_THROW(advertiser.HasRewardedVideos(), std::logic_error);
    // The error has to leave the call itself and not sit in a returned task, where it would go
    // unnoticed until someone read the result.
    EXPECT_THROW((void)advertiser.ShowRewardedAd("Revive"), std::logic_error);
}

}  // namespace advertisertest
