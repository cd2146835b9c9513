/*
 * Drives a revive window by hand through its countdown, its button and the ends a rewarded ad can
 * have. `Open` builds the window with its label, ring and button, and `Frames` moves the time in
 * quarter seconds. A scripted advertiser keeps each ad pending until the test ends it, so the
 * state during the ad can be checked. The outcome is read from two counters, `rejects` and
 * `successes`, raised by the window's callbacks.
 */
#include "game/levelbased/revive/ReviveWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/advertising/IAdEventTracker.h"
#include "game/configs/LevelBasedConfigs.h"

namespace {

using corvane::advertising::AdWatchResult;
using game::levelbased::ReviveWindow;
using game::levelbased::ReviveWindowOptions;

/// Rewarded ads answered by the test: each show waits until `Finish` or `Fail`.
struct ScriptedReviveAds : corvane::advertising::IAdEventTracker {
    bool ready = true;
    std::vector<std::string> shown;
    // Empty until the first rewarded show. `Finish` and `Fail` dereference it unchecked, so a test
    // must get an ad shown before it calls them.
    std::optional<engine::CompletionSource<AdWatchResult>> pending;

    bool HasRewardedVideos() const override { return ready; }
    bool HasInterstitialVideos() const override { return false; }
    bool HasRewardedVideoAndNotCapped(const std::string&) const override { return ready; }
    bool HasInterstitialAndNotCapped(const std::string&) const override { return false; }
    engine::Task<AdWatchResult> ShowInterstitialAd(std::string) override {
        // Throwing makes a wrong kind of ad fail loudly instead of leaving the window waiting.
        throw std::logic_error("the revive shows no interstitial");
    }
    engine::Task<AdWatchResult> ShowRewardedAd(std::string placement) override {
        shown.push_back(placement);
        // Each show replaces the source of the one before, so only the latest ad can be ended.
        pending.emplace();
        return pending->GetTask();
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void Finish(AdWatchResult result) { pending->TrySetResult(result); }
    void Fail() {
        // The task ends with an exception here, unlike `NotAvailable`, which is an ordinary
        // result. The window must cope with both, but only this one is logged as an error.
        pending->TrySetException(std::make_exception_ptr(std::runtime_error("provider lost")));
    }
};

/// A revive window made by hand (as its template makes it), opened with counting callbacks.
class ReviveWindowTest : public enginetest::ManualEngineTest {
protected:
    void Open(std::shared_ptr<ScriptedReviveAds> withAds) {
        configs->ReviveConfig.Duration = 5.0f;
        engine::GameObject* root = world.CreateObject("ReviveWindow");
        // The root is inactive while the window is added and wired, so it does not start before
        // its handles and dependencies are set.
        root->SetActive(false);
        label = world.CreateObject("Seconds", &root->GetTransform())->AddComponent<engine::Text>();
        fill = world.CreateObject("Ring", &root->GetTransform())->AddComponent<engine::UiImage>();
        button =
            world.CreateObject("Revive", &root->GetTransform())->AddComponent<engine::Button>();
        window = root->AddComponent<ReviveWindow>();
        window->secondsLabel = engine::Handle<engine::Text>(label);
        window->fillImage = engine::Handle<engine::UiImage>(fill);
        window->reviveButton = engine::Handle<engine::Button>(button);
        // A null `withAds` stands for a game with no advertiser bound.
        window->Inject(engine::Optional<corvane::advertising::IAdEventTracker>{withAds}, configs);
        auto options = std::make_shared<ReviveWindowOptions>();
        options->OnReject = [this] { ++rejects; };
        options->OnSuccess = [this] { ++successes; };
        window->ShowWithOptions(options);
        // A frame of zero length lets the window update once without using up any of the five
        // seconds.
        Frame(0.0);
    }
    void Click() { button->OnPointerClick(engine::PointerEventData{}); }
    /// Errors logged since the last call.
    int ErrorsLogged() {
        int errors = 0;
        for (const auto& entry : log.Sink().Entries())
            errors += entry.level == engine::LogLevel::Error ? 1 : 0;
        // The log is never cleared, so the errors counted by earlier calls are subtracted. This
        // lets each case of a loop check only its own.
        const int fresh = errors - errorsSeen_;
        errorsSeen_ = errors;
        return fresh;
    }
    int errorsSeen_ = 0;

    std::shared_ptr<game::configs::LevelBasedConfigs> configs =
        std::make_shared<game::configs::LevelBasedConfigs>();
    std::shared_ptr<ScriptedReviveAds> ads = std::make_shared<ScriptedReviveAds>();
    engine::Text* label = nullptr;
    engine::UiImage* fill = nullptr;
    engine::Button* button = nullptr;
    ReviveWindow* window = nullptr;
    int rejects = 0;
    int successes = 0;
};

TEST_F(ReviveWindowTest, CountsDownInWholeSecondsAndRefusesWhenTimeRunsOut) {
    Open(ads);
    EXPECT_EQ(label->GetText(), "5") << "right after opening";
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f);
    // Two quarters leave 4.5 of 5 seconds. The label rounds up to 5, while the ring shows the
    // exact share, 4.5 / 5 = 0.9.
    Frames(2, 0.25);
    EXPECT_EQ(label->GetText(), "5") << "4.5 seconds left round up";
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.9f);
    // Sixteen frames make 4 seconds in all, so exactly one is left.
    Frames(14, 0.25);
    EXPECT_EQ(label->GetText(), "1");
    // After nineteen frames a quarter second remains and nothing may be refused yet; the twentieth
    // ends it. Quarters are exact in binary, so no rounding error shifts that frame.
    Frames(3, 0.25);
    EXPECT_EQ(rejects, 0);
    // The handle can tell that the window is gone, which the raw pointer cannot.
    engine::Handle<ReviveWindow> alive(window);
    Frame(0.25);
    EXPECT_EQ(rejects, 1) << "the level fails through OnReject";
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(alive.IsAlive()) << "closed";
}

TEST_F(ReviveWindowTest, AWindowAnswersOnce) {
    Open(ads);
    // The first answer settles the offer. The second refusal and the click after it must not reach
    // a callback or the advertiser.
    window->Refuse();
    window->Refuse();
    Click();
    EXPECT_EQ(rejects, 1);
    EXPECT_TRUE(ads->shown.empty()) << "a refused offer shows no ad";
    EXPECT_EQ(successes, 0);
}

TEST_F(ReviveWindowTest, TheCountdownWaitsWhileTheAdPlaysAndOnlyAWatchedAdRevives) {
    // `readyAfter` tells whether another ad is ready when this one ends. After an ad that was not
    // watched to its end, the button comes back only if there is one.
    const struct {
        const char* name;
        void (*end)(ScriptedReviveAds&);
        bool readyAfter;
        int successes;
        bool buttonAfter;
    } cases[] = {
        {"watched", [](ScriptedReviveAds& a) { a.Finish(AdWatchResult::Watched); }, true, 1, false},
        {"closed early, another ready",
         [](ScriptedReviveAds& a) { a.Finish(AdWatchResult::Closed); }, true, 0, true},
        {"closed early, none ready", [](ScriptedReviveAds& a) { a.Finish(AdWatchResult::Closed); },
         false, 0, false},
        {"clicked", [](ScriptedReviveAds& a) { a.Finish(AdWatchResult::Clicked); }, true, 0, true},
        {"not available", [](ScriptedReviveAds& a) { a.Finish(AdWatchResult::NotAvailable); },
         false, 0, false},
        {"the provider failed", [](ScriptedReviveAds& a) { a.Fail(); }, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own advertiser and window, and the counters are cleared, so nothing
        // carries over from the case before.
        ads = std::make_shared<ScriptedReviveAds>();
        successes = rejects = 0;
        Open(ads);
        // One second passes before the click, leaving 4 of the 5.
        Frames(4, 0.25);
        Click();
        ASSERT_EQ(ads->shown, std::vector<std::string>{"Revive"});
        EXPECT_FALSE(button->IsInteractable()) << "while the ad plays";
        // Two seconds pass during the ad; a countdown that went on would stand at 2 instead of 4.
        Frames(8, 0.25);
        EXPECT_FLOAT_EQ(window->TimeLeft(), 4.0f) << "paused while the ad plays";
        // Set before the ad ends, because the window decides about the button as soon as it has
        // the result.
        ads->ready = c.readyAfter;
        c.end(*ads);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(rejects, 0);
        EXPECT_EQ(button->interactable, c.buttonAfter);
        EXPECT_EQ(ErrorsLogged(), std::string(c.name) == "the provider failed" ? 1 : 0)
            << "only a failed show is an error";
        // A watched ad closes the window, so there is no countdown left to follow in this case.
        if (c.successes == 1) {
            EXPECT_TRUE(window->IsClosing());
            continue;
        }
        EXPECT_FALSE(window->IsClosing());
        Frames(2, 0.25);
        EXPECT_FLOAT_EQ(window->TimeLeft(), 3.5f) << "resumes where it stopped";
        // Fourteen quarters are the remaining 3.5 seconds, so the refusal falls on the last of
        // these frames.
        Frames(14, 0.25);
        EXPECT_EQ(rejects, 1) << "and can still run out";
    }
}

TEST_F(ReviveWindowTest, WithoutAReadyAdTheClickChangesNothingButTheButton) {
    const struct {
        const char* name;
        bool hasAdvertiser;
    } cases[] = {{"no ad ready", true}, {"no advertiser bound", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads = std::make_shared<ScriptedReviveAds>();
        // Unready before the window opens, so no ad could be shown at any moment of the countdown.
        ads->ready = false;
        rejects = 0;
        Open(c.hasAdvertiser ? ads : nullptr);
        Frames(4, 0.25);
        Click();
        EXPECT_TRUE(ads->shown.empty());
        EXPECT_FALSE(button->interactable);
        // With no ad to wait for, the time is not paused: 5 - 1 - 0.5 leaves 3.5 seconds.
        Frames(2, 0.25);
        EXPECT_FLOAT_EQ(window->TimeLeft(), 3.5f) << "the countdown goes on";
        Frames(14, 0.25);
        EXPECT_EQ(rejects, 1);
    }
}

TEST_F(ReviveWindowTest, AWindowDestroyedDuringTheAdIgnoresItsEnd) {
    Open(ads);
    Click();
    // The window goes while its ad is still pending, and the frame lets the destruction take
    // effect before the result arrives. Neither callback may run then, not even for a watched ad.
    world.Destroy(&window->GetGameObject());
    Frame();
    ads->Finish(
        AdWatchResult::Watched);  // a resumed coroutine touching the window would be caught here
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(rejects, 0);
}

}  // namespace
