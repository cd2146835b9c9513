/*
 * Runs the level-failed and level-completed ad commands against a scripted advertiser. A command
 * asks whether an interstitial may be shown for its placement at the current level; if not, it
 * finishes at once, otherwise it starts the show and stays unfinished until the ad's task
 * completes. The advertiser records the questions and shows and holds back the result until the
 * test supplies it, so both sides of the wait can be checked without timers or frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/corvane/advertising/IAdvertiser.h"
#include "game/bowhold/ads/ShowAdCommand.h"
#include "game/levels/FixedLevelProvider.h"

namespace {

using corvane::advertising::AdWatchResult;

/// Interstitials answered by the test: availability is set, each show waits for `Finish`.
class ScriptedInterstitials : public corvane::advertising::IAdvertiser {
public:
    bool HasRewardedVideos() const override { return false; }
    bool HasInterstitialVideos() const override { return available; }
    bool HasRewardedVideoAndNotCapped(const std::string&) const override { return false; }
    // Records nothing, so a command that asked without the level would leave `asked` empty and
    // fail the comparisons below.
    bool HasInterstitialAndNotCapped(const std::string&) const override { return available; }
    bool HasInterstitialAndNotCapped(const std::string& placement, int level) const override {
        // Placement and level are joined into one text, so "LevelFailed" at level 7 is stored as
        // "LevelFailed@7" and one comparison checks both, along with the number of questions.
        asked.push_back(placement + "@" + std::to_string(level));
        return available;
    }
    engine::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override {
        shown.push_back(placement);
        // A new source for each show, returned still unfinished. The test ends the show by setting
        // a result on `pending`, which belongs to the latest one.
        pending = engine::CompletionSource<AdWatchResult>();
        return pending.GetTask();
    }
    engine::Task<AdWatchResult> ShowRewardedAd(std::string) override {
        ADD_FAILURE() << "the ad commands show interstitials only";
        // The failure above does not stop the code, so a finished task is returned and a command
        // awaiting it would not hang.
        return engine::FromResult(AdWatchResult::NotAvailable);
    }
    void ShowBanner() override {}
    void HideBanner() override {}

    bool available = false;
    // Mutable because the question is a const method of the interface but still has to be
    // recorded.
    mutable std::vector<std::string> asked;
    std::vector<std::string> shown;
    engine::CompletionSource<AdWatchResult> pending;
};

using AdLevel = gametest::AtLevel;

// Returning the base type gives each instantiation the same signature, so the table can hold them
// as plain function pointers.
template <typename C>
std::shared_ptr<game::bowhold::ShowAdCommand> MakeAdCommand(
    const std::shared_ptr<ScriptedInterstitials>& ads, const std::shared_ptr<AdLevel>& levels) {
    return std::make_shared<C>(ads, levels);
}

struct AdCommandCase {
    const char* placement;
    std::shared_ptr<game::bowhold::ShowAdCommand> (*make)(
        const std::shared_ptr<ScriptedInterstitials>&, const std::shared_ptr<AdLevel>&);
};

const AdCommandCase kAdCommandCases[] = {
    {"LevelFailed", &MakeAdCommand<game::bowhold::ShowLevelFailedAdCommand>},
    {"LevelCompleted", &MakeAdCommand<game::bowhold::ShowLevelCompletedAdCommand>},
};

TEST(ShowAdCommandTest, WithoutAnUncappedInterstitialCompletesAtOnceAndShowsNothing) {
    for (const AdCommandCase& c : kAdCommandCases) {
        SCOPED_TRACE(c.placement);
        auto ads = std::make_shared<ScriptedInterstitials>();
        auto levels = std::make_shared<AdLevel>();
        levels->number = 7;
        auto command = c.make(ads, levels);
        EXPECT_EQ(command->Placement(), c.placement);

        // The task is checked straight after the call: with nothing to show, the command must
        // finish without waiting.
        engine::Task<void> run = command->Execute();
        EXPECT_TRUE(run.IsDone());
        EXPECT_FALSE(run.IsFailed());
        // The level rule is the advertiser's: the command passes the current level.
        EXPECT_EQ(ads->asked, std::vector<std::string>{std::string(c.placement) + "@7"});
        EXPECT_TRUE(ads->shown.empty());
    }
}

TEST(ShowAdCommandTest, WithAnInterstitialAwaitsTheShowAndIgnoresItsResult) {
    // Closed and NotAvailable count as much as Watched: whatever the ad reports, the command must
    // complete without failing.
    const AdWatchResult results[] = {AdWatchResult::Watched, AdWatchResult::Closed,
                                     AdWatchResult::NotAvailable, AdWatchResult::Clicked};
    for (const AdCommandCase& c : kAdCommandCases) {
        for (AdWatchResult result : results) {
            SCOPED_TRACE(std::string(c.placement) + " " + std::to_string(static_cast<int>(result)));
            auto ads = std::make_shared<ScriptedInterstitials>();
            ads->available = true;
            auto levels = std::make_shared<AdLevel>();
            levels->number = 3;

            // The test keeps no pointer to the command, only its task, so finishing must not
            // depend on the caller holding the command.
            engine::Task<void> run = c.make(ads, levels)->Execute();
            EXPECT_EQ(ads->asked, std::vector<std::string>{std::string(c.placement) + "@3"});
            EXPECT_EQ(ads->shown, std::vector<std::string>{c.placement});
            EXPECT_FALSE(run.IsDone()) << "the command waits while the ad plays";

            // Nothing is stepped between this line and the checks, so the waiting command has to
            // resume and finish within this call.
            ads->pending.TrySetResult(result);
            EXPECT_TRUE(run.IsDone());
            EXPECT_FALSE(run.IsFailed());
        }
    }
}

}  // namespace
