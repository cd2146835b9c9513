/*
 * Checks the wallet, a single account and the backpack through their public calls, with balances,
 * signals and save requests as evidence. Wallet tests either call PrepareInitial to start from 100
 * coins or skip it to start empty. The backpack tests put a Backpack in front of the same wallet
 * and show that its content stays out of the wallet until Refresh(true). Many tests build on the
 * state left by their previous step, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/corvane/currencies/CurrencyErrors.h"
#include "framework/corvane/wallet/Backpack.h"
#include "framework/corvane/wallet/Wallet.h"
#include "framework/wallet/WalletFixture.h"

namespace {

using namespace wallettest;

using namespace corvane::currencies;
using namespace corvane::wallet;
using corvane::configs::WalletConfig;
using corvane::configs::WalletSaveBehaviour;

// PrepareInitial fills the balance without a signal, so listeners do not mistake the starting
// coins for earnings. Gem has no configured default: it reads as 0 and gets no account, which
// leaves one account in the record.
TEST_F(WalletFixture, FirstRunStartsWithTheConfiguredBalancesSilently) {
    ASSERT_EQ(registry->Saveables().size(), 1u);
    wallet->PrepareInitial();
    EXPECT_EQ(Balance(WalletCoin::Instance()), 100);
    EXPECT_EQ(Balance(WalletGem::Instance()), 0);
    EXPECT_TRUE(signals.empty());
    auto save = wallet->Serialize();
    ASSERT_EQ(save->Accounts.size(), 1u);
    EXPECT_EQ(save->Accounts[0].Spent, 0);
}

// The cases share one wallet and must stay in this order. From 100 coins, 101 is refused, 100 is
// paid and leaves 0, 1 is refused, and a price of 0 succeeds on the empty balance. The free
// purchase still sends a signal, while a refusal sends none.
TEST_F(WalletFixture, SpendingIsAllOrNothing) {
    wallet->PrepareInitial();
    struct Case {
        double price;
        bool spent;
        double left;
    } cases[] = {{101, false, 100}, {100, true, 0}, {1, false, 0}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        const size_t before = signals.size();
        EXPECT_EQ(wallet->CanSpend(Coins(c.price)), c.spent);
        EXPECT_EQ(wallet->TrySpend(Coins(c.price), "Spend"), c.spent);
        EXPECT_EQ(Balance(WalletCoin::Instance()), c.left);
        EXPECT_EQ(signals.size(), before + (c.spent ? 1 : 0));
    }
}

// Without PrepareInitial the wallet has no accounts at all. Reading a balance returns 0 and leaves
// it that way, whereas an attempt to spend creates the account even though it is refused, so the
// record grows from 0 to 1 entry.
TEST_F(WalletFixture, ReadingAnUnknownCurrencyCreatesNoAccount) {
    EXPECT_EQ(Balance(WalletGem::Instance()), 0);
    EXPECT_TRUE(wallet->Serialize()->Accounts.empty());
    EXPECT_FALSE(wallet->TrySpend(Gems(1), "Spend"));
    EXPECT_EQ(wallet->Serialize()->Accounts.size(), 1u);
}

// The balance goes 100 - 30 = 70, + 5 = 75, - 25 = 50. Lifetime spending goes 30, 30, 55, because
// earning does not lower it. The transaction amount is signed: a price of 30 is reported as -30.
TEST_F(WalletFixture, SignalCarriesBalanceLifetimeSpendingAndNegatedPrice) {
    wallet->PrepareInitial();
    ASSERT_TRUE(wallet->TrySpend(Coins(30), "ShopItem arrows"));
    wallet->Add(Coins(5), "Backpack");
    ASSERT_TRUE(wallet->TrySpend(Coins(25), "Spend"));
    ASSERT_EQ(signals.size(), 3u);
    // This refers into the signals vector, so make no further transaction while it is in use: a
    // push_back may move the elements.
    const TransactionCompleted& spend = signals[0];
    EXPECT_EQ(spend.Type, &WalletCoin::Instance());
    EXPECT_EQ(spend.Value.value, 70);
    EXPECT_EQ(spend.TotalSpent.value, 30);
    EXPECT_EQ(spend.Transaction.Info, "ShopItem arrows");
    EXPECT_EQ(spend.Transaction.Type, TransactionType::Spend);
    EXPECT_EQ(spend.Transaction.Amount.value, -30);
    EXPECT_EQ(signals[1].Transaction.Type, TransactionType::Received);
    EXPECT_EQ(signals[1].Transaction.Amount.value, 5);
    EXPECT_EQ(signals[1].TotalSpent.value, 30);
    EXPECT_EQ(signals[2].Value.value, 50);
    EXPECT_EQ(signals[2].TotalSpent.value, 55);
}

// Both expected numbers count from the start of a case, so AlwaysSave ends at 2: one request for
// earning and one for spending. The refused price of 1000 asks for nothing under any behaviour.
// Each case earns 10 and spends 10, which returns the balance to 0 for the next one.
TEST_F(WalletFixture, SaveBehaviourDecidesWhichChangesAskForASave) {
    struct Case {
        WalletSaveBehaviour behaviour;
        int afterEarning;
        int afterSpending;
    } cases[] = {{WalletSaveBehaviour::DoNotSave, 0, 0},
                 {WalletSaveBehaviour::SaveOnlyAfterSpent, 0, 1},
                 {WalletSaveBehaviour::AlwaysSave, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        // The wallet already exists here, so the test also relies on it reading the behaviour from
        // the config at the time of each change.
        config->Defaults.SaveBehaviour = c.behaviour;
        scheduler->requests = 0;
        wallet->Add(Coins(10), "Backpack");
        EXPECT_EQ(scheduler->requests, c.afterEarning);
        EXPECT_FALSE(wallet->TrySpend(Coins(1000), "Spend"));
        EXPECT_EQ(scheduler->requests, c.afterEarning);
        EXPECT_TRUE(wallet->TrySpend(Coins(10), "Spend"));
        EXPECT_EQ(scheduler->requests, c.afterSpending);
    }
}

TEST_F(WalletFixture, SaveRecordRoundTripsEveryAccount) {
    wallet->PrepareInitial();
    ASSERT_TRUE(wallet->TrySpend(Coins(40), "Spend"));
    wallet->Add(Gems(7), "Backpack");
    auto save = wallet->Serialize();

    // The second wallet skips PrepareInitial, so what it holds can only come from the record: 100
    // - 40 = 60 coins with 40 spent, and 7 gems.
    auto loaded = MakeWallet();
    loaded->Deserialize(*save, {});
    EXPECT_EQ(loaded->GetAmountOf(WalletCoin::Instance()).value, 60);
    EXPECT_EQ(loaded->GetAmountOf(WalletGem::Instance()).value, 7);
    auto again = loaded->Serialize();
    ASSERT_EQ(again->Accounts.size(), 2u);
    EXPECT_EQ(again->Accounts[0].Type, "Coin");
    EXPECT_EQ(again->Accounts[0].Spent, 40);
    EXPECT_EQ(again->Accounts[1].Type, "Gem");
    // The earlier record is a snapshot: later changes do not reach it.
    wallet->Add(Coins(1), "Backpack");
    EXPECT_EQ(save->Accounts[0].Amount, 60);
}

// The valid Gem entry stands before the unknown Ruby on purpose. Gems staying at 0 shows that a
// failing record is not applied halfway, and the 100 coins show that the old accounts are kept.
TEST_F(WalletFixture, RecordWithAnUnknownCurrencyFailsAndLosesNothing) {
    wallet->PrepareInitial();
    WalletSave bad;
    bad.Accounts = {{"Gem", 5, 0}, {"Ruby", 1, 0}};
    EXPECT_THROW(wallet->Deserialize(bad, {}), CurrencyNotFoundError);
    EXPECT_EQ(Balance(WalletCoin::Instance()), 100);
    EXPECT_EQ(Balance(WalletGem::Instance()), 0);
}

// Duplicate entries replace each other and are not summed: the result is 9, not 14.
TEST_F(WalletFixture, LaterRecordOfTheSameCurrencyWins) {
    WalletSave save;
    save.Accounts = {{"Coin", 5, 0}, {"Coin", 9, 2}};
    wallet->Deserialize(save, {});
    EXPECT_EQ(Balance(WalletCoin::Instance()), 9);
}

// The account is created directly on the fixture's bus, outside the wallet, so a signal it sent
// would still be recorded. Both Add and Spend must refuse before touching the balance, the spent
// total or the bus.
TEST_F(WalletFixture, AccountRefusesAnotherCurrency) {
    Account account(bus, WalletCoin::Instance(), 10);
    // Caught by hand instead of with EXPECT_THROW because the text matters too: it names the
    // offered currency first and the account's own second.
    try {
        account.Add(Gems(1), "x");
        FAIL() << "no error";
    } catch (const CurrencyError& e) {
        EXPECT_STREQ(e.what(),
                     "Can not operate with currency of type Gem. Account currency "
                     "type: Coin");
    }
    EXPECT_THROW(account.Spend(Gems(1), "x"), CurrencyError);
    EXPECT_EQ(account.Amount().value, 10);
    EXPECT_EQ(account.Spent().value, 0);
    EXPECT_TRUE(signals.empty());
}

/// A backpack over the fixture's wallet, every update recorded.
class BackpackFixture : public WalletFixture {
protected:
    // The base fixture is complete by now, so wallet already exists when it is injected.
    BackpackFixture() {
        backpack.Inject(wallet);
        updateSubscription = backpack.OnUpdate().Subscribe(
            [this](const Money& m) { updates.emplace_back(m.Type().Name(), m.Amount().value); });
    }
    Backpack backpack;
    engine::Subscription updateSubscription;
    std::vector<std::pair<std::string, double>> updates;
};

// An update carries the new total and not the change: adding 3 and then 4 reports 3 and 7, and
// spending 7 reports 0. The refused 8 reports nothing, and the wallet's bus stays silent
// throughout.
TEST_F(BackpackFixture, CollectsAndSpendsAllOrNothing) {
    backpack.Add(Coins(3));
    backpack.Add(Coins(4));
    EXPECT_FALSE(backpack.TrySpend(Coins(8)));
    EXPECT_TRUE(backpack.TrySpend(Coins(7)));
    using Update = std::pair<std::string, double>;
    EXPECT_EQ(updates, (std::vector<Update>{{"Coin", 3}, {"Coin", 7}, {"Coin", 0}}));
    EXPECT_TRUE(signals.empty());
}

TEST_F(BackpackFixture, RefreshMovesEveryEntryIntoTheWallet) {
    backpack.Add(Gems(5));
    EXPECT_EQ(backpack.GetAmountOf(WalletCoin::Instance()).value, 0);  // stores a 0 entry
    // Drops the update from adding the gems, so that only those of Refresh are compared below.
    updates.clear();
    auto taken = backpack.Refresh(true);
    // The 0 coin entry counts as content: it is returned, and it causes a wallet signal and an
    // update like the gems do.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(Balance(WalletGem::Instance()), 5);
    ASSERT_EQ(signals.size(), 2u);
    for (const auto& s : signals)
        EXPECT_EQ(s.Transaction.Info, "Backpack");
    using Update = std::pair<std::string, double>;
    // The updates report the emptied amounts, with Coin ahead of Gem although the gems were added
    // first.
    EXPECT_EQ(updates, (std::vector<Update>{{"Coin", 0}, {"Gem", 0}}));
    EXPECT_TRUE(backpack.GetContent().empty());
}

// With false the content is still handed back to the caller, but the wallet is not credited and
// neither updates nor signals are sent. A caller that ignores the returned list loses the 5 coins.
TEST_F(BackpackFixture, RefreshWithoutApplyingOnlyEmpties) {
    backpack.Add(Coins(5));
    updates.clear();
    auto taken = backpack.Refresh(false);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].Amount().value, 5);
    EXPECT_TRUE(backpack.GetContent().empty());
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(Balance(WalletCoin::Instance()), 0);
}

}  // namespace
