#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "RunProgram.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleUpgraders.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/shop/ShopWindow.h"
#include "game/bowhold/tutorials/TutorialHand.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"
#include "game/levelbased/windows/ResultWindows.h"

namespace {

using game::configs::BoosterType;

/// The real program with the shipped configs, played through its screens by hand and by the
/// bot. The first booster kind (FireArrows) unlocks at level 4 with one booster.
class BoostersEndToEndTest : public gametest::ProgramTest {
protected:
    int LevelNumber() { return Get<game::levelbased::ILevelProvider>()->CurrentLevelNumber(); }
    double Coins() { return Get<corvane::wallet::IWallet>()->GetAmountOf(game::bowhold::Coin{}); }
    int Stack(BoosterType type) {
        return Get<game::bowhold::IBoostersProvider>()->CurrentAmountOf(type);
    }
    bool Home() { return WaitForButton("PlayButton", 1200); }
    static std::string Joined(const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += name + " ";
        return text;
    }
    /// Quits from the home screen and starts again on the same data folder, back home.
    void QuitAndRestart() {
        PressEscape();
        ASSERT_TRUE(Click("QuitButton"));
        Reboot();
        ASSERT_TRUE(Home());
    }
    /// Jumps the saved progress to `level` with `coins` more in the wallet and restarts there,
    /// home.
    void StartAtLevel(int level, double coins = 0.0) {
        ASSERT_TRUE(Home());
        Get<game::levelbased::ILevelProvider>()->MoveTo(level);
        if (coins > 0.0) {
            auto money = Get<corvane::currencies::MoneyFactory>();
            Get<corvane::wallet::IWallet>()->Add(
                money->Create(game::bowhold::Coin::TypeName, coins), "test");
        }
        QuitAndRestart();
        ASSERT_EQ(LevelNumber(), level);
    }
    /// Archers of the castle once the battle runs.
    int BattleArchers() {
        bool battle = false;
        auto bus = Get<engine::SignalBus>();
        engine::Subscription started =
            bus->Subscribe<game::bowhold::PreviewEnded>([&](const auto&) { battle = true; });
        host_->RunUntil([&] { return battle; }, 3000);
        game::bowhold::LevelView* view = Get<game::bowhold::ILevelViewProvider>()->Level();
        if (!battle || view == nullptr || view->Castle() == nullptr)
            return -1;
        return static_cast<int>(view->Castle()->RangeUnitsDetachment->LiveUnits().size());
    }
    /// The bot plays until the level's result window shows and presses on to the home screen.
    bool BotWinsTheLevel(game::bowhold::autoplay::Autoplay& bot) {
        const int level = LevelNumber();
        host_->RunUntil([&] { return LevelNumber() > level; }, 30000);
        return LevelNumber() == level + 1 && Home() && bot.ShotsFired() > 0;
    }
};

// Coins earned, a section and an archer level bought (the next battle has more archers), the
// first booster granted on reaching its level and used in the battle its tutorial shows, a
// pack bought in the shop; after a restart everything is still there.
TEST_F(BoostersEndToEndTest, EarnBuyUnlockUseAndBuyABoosterThenFindItAllAfterARestart) {
    // Savings from earlier levels: enough for the castle and a pack.
    StartAtLevel(3, 400.0);
    const double startCoins = Coins();
    EXPECT_EQ(Stack(BoosterType::FireArrows), 0);

    game::bowhold::autoplay::Autoplay* bot = &StartBot();
    bot->screenButtons = {"NextButton", "RestartButton", "PlayButton"};
    bot->shopEveryVisits = 0;
    const int archersBefore = BattleArchers();
    ASSERT_GT(archersBefore, 0);
    ASSERT_TRUE(BotWinsTheLevel(*bot)) << "level 3 is won";
    StopBot();
    EXPECT_GT(Coins(), startCoins) << "the level's coins reached the wallet";
    EXPECT_EQ(Stack(BoosterType::FireArrows), 1) << "reaching level 4 grants its kind";

    auto sections = Get<game::bowhold::CastleSectionsUpgrader>();
    auto units = Get<game::bowhold::CastleUnitsUpgrader>();
    const int sectionLevel = sections->CurrentLevel();
    const int unitLevel = units->CurrentLevel();
    const double coinsBeforeUpgrades = Coins();
    // Archers fill the built sections' slots before a new section can be bought.
    ASSERT_TRUE(Click("UnitsUpgradeButton")) << Coins() << " coins";
    ASSERT_TRUE(Click("UnitsUpgradeButton")) << Coins() << " coins";
    ASSERT_TRUE(Click("SectionsUpgradeButton")) << Coins() << " coins";
    EXPECT_EQ(units->CurrentLevel(), unitLevel + 2);
    EXPECT_EQ(sections->CurrentLevel(), sectionLevel + 1);
    EXPECT_LT(Coins(), coinsBeforeUpgrades);

    bot = &StartBot();
    bot->screenButtons = {"NextButton", "RestartButton", "PlayButton"};
    bot->shopEveryVisits = 0;
    EXPECT_GT(BattleArchers(), archersBefore) << "the bought archers shoot in the next battle";
    auto* hand = Get<game::bowhold::TutorialHandProvider>()->Instance();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(host_->RunUntil([&] { return hand->IsShown() || bot->BoostersUsed() > 0; }, 600))
        << "the battle panel's tutorial points at the first booster";
    ASSERT_TRUE(BotWinsTheLevel(*bot)) << "level 4 is won; clicks: " << Joined(bot->Clicks());
    EXPECT_EQ(bot->BoostersUsed(), 1);
    StopBot();
    EXPECT_EQ(Stack(BoosterType::FireArrows), 0) << "the granted booster was spent";
    EXPECT_FALSE(hand->IsShown());

    const double coinsBeforeShop = Coins();
    ASSERT_TRUE(Click("ShopButton"));
    ASSERT_NE(OpenWindow<game::bowhold::ShopWindow>(), nullptr);
    ASSERT_TRUE(Click("BuyButton"));
    EXPECT_EQ(Stack(BoosterType::FireArrows), 3);
    EXPECT_EQ(Coins(), coinsBeforeShop - 110);
    ASSERT_TRUE(Click("CloseButton"));
    ASSERT_TRUE(Home());

    const double coins = Coins();
    QuitAndRestart();
    EXPECT_EQ(LevelNumber(), 5);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Stack(BoosterType::FireArrows), 3);
    EXPECT_EQ(Get<game::bowhold::CastleUnitsUpgrader>()->CurrentLevel(), unitLevel + 2);
    EXPECT_EQ(Get<game::bowhold::CastleSectionsUpgrader>()->CurrentLevel(), sectionLevel + 1);
    const gametest::ProgramRun dump =
        gametest::RunBowhold("save dump " + (folder_.Path() / "save.dat").string());
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("\"Boosters\""), std::string::npos) << dump.output;
}

// Lost levels grant nothing, their retries neither; only the completion that reaches the unlock
// level does, and a lost battle there takes nothing back nor grants again.
TEST_F(BoostersEndToEndTest, OnlyTheCompletionReachingTheUnlockLevelGrants) {
    StartAtLevel(3);
    auto bus = Get<engine::SignalBus>();
    int battles = 0;
    int ended = 0;
    engine::Subscription battle =
        bus->Subscribe<game::bowhold::PreviewEnded>([&](const auto&) { ++battles; });
    engine::Subscription left =
        bus->Subscribe<game::levelbased::ILevelEnded>([&](const auto&) { ++ended; });
    PressThroughLevelWindows();
    struct Round {
        bool won;
        int level;
        int stack;
    };
    const Round rounds[] = {{false, 3, 0}, {false, 3, 0}, {true, 4, 1}, {false, 4, 1}};
    for (const Round& round : rounds) {
        const int battle = battles + 1;
        ASSERT_TRUE(host_->RunUntil([&] { return battles == battle; }, 3000));
        if (round.won)
            bus->FireWithInterfaces(game::levelbased::LevelCompleting{});
        else
            bus->FireWithInterfaces(game::levelbased::LevelFailing{});
        ASSERT_TRUE(host_->RunUntil([&] { return ended == battle; }, 3000));
        EXPECT_EQ(LevelNumber(), round.level) << "battle " << battle;
        EXPECT_EQ(Stack(BoosterType::FireArrows), round.stack) << "battle " << battle;
    }
}

/// The object the tutorial hand points at, or "" while it is hidden.
std::string PointedAt(const game::bowhold::TutorialHand& hand) {
    if (!hand.IsShown() || hand.Target() == nullptr)
        return {};
    return hand.Target()->GetGameObject().GetName();
}

// At level 10 the fourth kind (Barricade) unlocks for three slots: the choice window's hand
// points at its card, then, once a kind is chosen, at Start. At level 11 it does not show.
TEST_F(BoostersEndToEndTest,
       TheChoiceWindowTutorialShowsOnTheLevelWhereTheKindsFirstOutnumberTheSlots) {
    struct Case {
        int level;
        bool shown;
    };
    for (const Case& c : {Case{10, true}, Case{11, false}}) {
        StartAtLevel(c.level);
        auto* hand = Get<game::bowhold::TutorialHandProvider>()->Instance();
        ASSERT_NE(hand, nullptr);
        ASSERT_TRUE(Click("PlayButton"));
        ASSERT_TRUE(WaitForButton("ChooseButton")) << "level " << c.level;
        host_->RunUntil([&] { return hand->IsShown(); }, 120);
        if (!c.shown) {
            EXPECT_EQ(PointedAt(*hand), "") << "level " << c.level;
            continue;
        }
        EXPECT_EQ(PointedAt(*hand), "ShopItemBarricade") << "the newest kind's card";
        ASSERT_TRUE(Click("ShopItemFireArrows"));
        EXPECT_EQ(PointedAt(*hand), "ChooseButton");
        ASSERT_TRUE(Click("ChooseButton"));
        host_->RunUntil([&] { return !hand->IsShown(); }, 60);
        EXPECT_EQ(PointedAt(*hand), "") << "the hand goes with the window";
        EXPECT_EQ(Get<game::bowhold::IBoostersProvider>()->SelectedBoosters(),
                  std::vector<BoosterType>{BoosterType::FireArrows});
        ASSERT_TRUE(WaitForButton("PauseButton"));
        PressEscape();
        ASSERT_TRUE(Click("QuitButton"));
        Reboot();
    }
}

}  // namespace
