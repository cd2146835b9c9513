/*
 * Runs the whole program through battles and result windows and checks when coins enter the
 * backpack and when they reach the wallet. A hook before each frame waits for the app container,
 * then subscribes to the signals that count battles and record both balances as a result window is
 * left. The tests run the program until one of those counts is reached, fire level signals on its
 * bus and compare the live balances with the recorded ones. Both counts only grow, so a test waits
 * for battle 2 after a replay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/ProgramTest.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/coins/ILevelCoinsProvider.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using namespace game::levelbased;

/// What the backpack and the wallet held when the player left a result window, before the
/// coins moved (the result signal reaches its own listeners before those of `ILevelEnded`).
struct LeftResult {
    int levelCoins = 0;
    double wallet = 0;
    int times = 0;
};

/// The real program with a player pressing on through the level windows, its battles and
/// result windows followed.
class CoinFlowTest : public gametest::ProgramTest {
protected:
    CoinFlowTest() {
        PressThroughLevelWindows();
        hook_ = host_->Engine().beforeFrame.Subscribe([this] { Follow(); });
    }

    template <typename T>
    std::shared_ptr<T> Get() {
        return host_->AppContainer()->Resolve<T>();
    }
    bool RunToBattle(int battle) {
        return host_->RunUntil([&] { return battles_ >= battle; }, 60 * 60);
    }
    bool RunToLeftResult(int times) {
        return host_->RunUntil([&] { return left_.times >= times; }, 60 * 60);
    }
    int LevelCoins() { return Get<game::bowhold::ILevelCoinsProvider>()->GetLevelCoins(); }
    double WalletCoins() {
        auto& coin =
            Get<corvane::currencies::MoneyFactory>()->TypeOf(game::bowhold::Coin::TypeName);
        return Get<corvane::wallet::IWallet>()->GetAmountOf(coin).value;
    }
    void AddToBackpack(int coins) {
        Get<corvane::wallet::IBackpack>()->Add(
            Get<corvane::currencies::MoneyFactory>()->Create(game::bowhold::Coin::TypeName, coins));
    }
    engine::SignalBus& Bus() { return *Get<engine::SignalBus>(); }
    const LeftResult& Left() const { return left_; }

private:
    // Tried again before each frame, because there is no bus to subscribe to until the container
    // exists and is built.
    void Follow() {
        engine::Container* c = host_->AppContainer();
        if (following_ || c == nullptr || !c->IsBuilt())
            return;
        // Set once so that later frames add no second set of handlers, which would count each
        // battle twice.
        following_ = true;
        auto bus = c->Resolve<engine::SignalBus>();
        subscriptions_.push_back(bus->Subscribe<game::bowhold::PreviewEnded>(
            [this](const game::bowhold::PreviewEnded&) { ++battles_; }));
        subscriptions_.push_back(
            bus->Subscribe<LevelCompleted>([this](const LevelCompleted&) { NoteLeaving(); }));
        subscriptions_.push_back(
            bus->Subscribe<LevelFailed>([this](const LevelFailed&) { NoteLeaving(); }));
    }
    // The whole new value is built before the assignment, so times + 1 uses the old count and both
    // balances are read at the moment of the signal.
    void NoteLeaving() { left_ = {LevelCoins(), WalletCoins(), left_.times + 1}; }

    engine::Subscription hook_;
    std::vector<engine::Subscription> subscriptions_;
    bool following_ = false;
    int battles_ = 0;
    LeftResult left_;
};

TEST_F(CoinFlowTest, CompletingBooksTheRewardOfTheLevelJustCompleted) {
    ASSERT_TRUE(RunToBattle(1));
    auto levels = Get<ILevelProvider>();
    ASSERT_EQ(levels->CurrentLevelNumber(), 1);
    levels->CurrentLevel()->Config->BasicCompletedCoins = 25;
    // Distinct rewards show which level was read: a reward taken after moving on would add 40
    // instead of 25.
    levels->GetLevelByNumber(2)->Config->BasicCompletedCoins = 40;
    const int before = LevelCoins();

    Bus().FireWithInterfaces(LevelCompleting{});
    EXPECT_EQ(levels->CurrentLevelNumber(), 2) << "the level moved on in the same sequence";
    EXPECT_EQ(LevelCoins(), before + 25) << "the reward of level 1, read before moving on";
}

TEST_F(CoinFlowTest, AFailedLevelsKillsAndRewardReachTheWalletWhenItsWindowIsLeft) {
    ASSERT_TRUE(RunToBattle(1));
    Get<ILevelProvider>()->CurrentLevel()->Config->BasicFailedCoins = 5;
    const int price = Get<game::configs::CoinRewardConfig>()->GetUnitCost("EnemyMelee");
    // With a price of 0 the three kills would leave the balance unchanged and prove nothing.
    ASSERT_GT(price, 0);
    const int before = LevelCoins();
    for (int i = 0; i < 3; ++i)
        Bus().Fire(game::bowhold::EnemyDied{"EnemyMelee"});
    EXPECT_EQ(LevelCoins(), before + 3 * price) << "at the shipped price";

    Bus().FireWithInterfaces(LevelFailing{});
    ASSERT_TRUE(RunToLeftResult(1)) << "the failed window's Restart";
    // The castle's archers may still have shot some enemies meanwhile.
    EXPECT_GE(Left().levelCoins, before + 3 * price + 5);
    // The number of kills is not fixed, so the check uses the recorded amounts: what the backpack
    // held on leaving must be exactly what the wallet gained.
    EXPECT_EQ(WalletCoins(), Left().wallet + Left().levelCoins);
    EXPECT_EQ(LevelCoins(), 0);
    ASSERT_TRUE(RunToBattle(2)) << "the level is played again";
}

TEST_F(CoinFlowTest, ADebugRestartKeepsTheBackpackForTheNextLevelThatEnds) {
    ASSERT_TRUE(RunToBattle(1));
    AddToBackpack(7);
    const double balance = WalletCoins();
    Bus().FireWithInterfaces(LevelRestarting{});
    ASSERT_TRUE(RunToBattle(2));
    EXPECT_EQ(WalletCoins(), balance) << "a restart ends no level";
    // Taken after the restart as the new lower bound, since further kills can add to the 7 coins.
    const int kept = LevelCoins();
    EXPECT_GE(kept, 7);

    Bus().FireWithInterfaces(LevelCompleting{});
    ASSERT_TRUE(RunToLeftResult(1)) << "the completed window's Next";
    // The wallet still has its old balance when the window is left, so neither the restart nor the
    // completion paid anything early.
    EXPECT_EQ(Left().wallet, balance);
    EXPECT_GE(Left().levelCoins, kept);
    EXPECT_EQ(WalletCoins(), balance + Left().levelCoins);
}

}  // namespace
