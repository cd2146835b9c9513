#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/GameHost.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/LevelWindows.h"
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

/// The real program on the manual clock, in a battle of its first level, its coins at hand; a
/// player presses on through the level windows.
class CoinFlowTest : public ::testing::Test {
protected:
    CoinFlowTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        app::HostOptions options;
        options.manualClock = true;
        options.dataFolder = folder_.Path().string();
        options.seed = 1;
        host_ = std::make_unique<app::GameHost>(options);
        hook_ = host_->Engine().beforeFrame.Subscribe([this] { Follow(); });
    }
    ~CoinFlowTest() override {
        host_.reset();
        for (const auto& entry : log_.Sink().Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }

    template <typename T>
    std::shared_ptr<T> Get() {
        return host_->AppContainer()->Resolve<T>();
    }
    /// Runs until the battle number `battle` is under way.
    bool RunToBattle(int battle) {
        return host_->RunUntil([&] { return battles_ >= battle; }, 60 * 60);
    }
    int LevelCoins() { return Get<game::bowhold::ILevelCoinsProvider>()->GetLevelCoins(); }
    double WalletCoins() {
        auto coin =
            &Get<corvane::currencies::MoneyFactory>()->TypeOf(game::bowhold::Coin::TypeName);
        return Get<corvane::wallet::IWallet>()->GetAmountOf(*coin).value;
    }
    void AddToBackpack(int coins) {
        Get<corvane::wallet::IBackpack>()->Add(
            Get<corvane::currencies::MoneyFactory>()->Create(game::bowhold::Coin::TypeName, coins));
    }
    engine::SignalBus& Bus() { return *Get<engine::SignalBus>(); }

private:
    void Follow() {
        engine::Container* c = host_->AppContainer();
        if (c == nullptr || !c->IsBuilt())
            return;
        presser_.Step(*c->Resolve<corvane::ui::UiBuilder>());
        if (preview_.IsActive())
            return;
        preview_ = c->Resolve<engine::SignalBus>()->Subscribe<game::bowhold::PreviewEnded>(
            [this](const game::bowhold::PreviewEnded&) { ++battles_; });
    }

    engine::ScopedLogCapture log_;
    testsupport::TempFolder folder_;
    std::unique_ptr<app::GameHost> host_;
    engine::Subscription hook_;
    engine::Subscription preview_;
    gametest::LevelWindowsPresser presser_;
    int battles_ = 0;
};

TEST_F(CoinFlowTest, CompletingBooksTheRewardOfTheLevelJustCompleted) {
    ASSERT_TRUE(RunToBattle(1));
    auto levels = Get<ILevelProvider>();
    ASSERT_EQ(levels->CurrentLevelNumber(), 1);
    levels->CurrentLevel()->Config->BasicCompletedCoins = 25;
    levels->GetLevelByNumber(2)->Config->BasicCompletedCoins = 40;
    const int before = LevelCoins();

    Bus().FireWithInterfaces(LevelCompleting{});
    EXPECT_EQ(levels->CurrentLevelNumber(), 2) << "the level moved on in the same sequence";
    EXPECT_EQ(LevelCoins(), before + 25) << "the reward of level 1, read before moving on";
}

TEST_F(CoinFlowTest, KillsCountAtTheShippedPricesAndLeavingTheResultPaysThemOut) {
    ASSERT_TRUE(RunToBattle(1));
    const int before = LevelCoins();
    for (int i = 0; i < 3; ++i)
        Bus().Fire(game::bowhold::EnemyDied{"EnemyMelee"});
    const int price = Get<game::configs::CoinRewardConfig>()->GetUnitCost("EnemyMelee");
    EXPECT_GT(price, 0);
    EXPECT_EQ(LevelCoins(), before + 3 * price);
    const int earned = LevelCoins();
    const double balance = WalletCoins();

    Bus().FireWithInterfaces(LevelFailed{});  // the result window's action
    EXPECT_EQ(WalletCoins(), balance + earned);
    EXPECT_EQ(LevelCoins(), 0);
    ASSERT_TRUE(RunToBattle(2)) << "the loop goes on";
}

TEST_F(CoinFlowTest, ADebugRestartKeepsTheBackpackForTheNextLevelThatEnds) {
    ASSERT_TRUE(RunToBattle(1));
    AddToBackpack(7);
    const double balance = WalletCoins();
    Bus().FireWithInterfaces(LevelRestarting{});
    ASSERT_TRUE(RunToBattle(2));
    EXPECT_EQ(WalletCoins(), balance) << "a restart ends no level";
    const int kept = LevelCoins();
    EXPECT_GE(kept, 7);

    Bus().FireWithInterfaces(LevelCompleted{});
    EXPECT_EQ(WalletCoins(), balance + kept);
}

}  // namespace
