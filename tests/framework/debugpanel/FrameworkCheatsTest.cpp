/*
 * Checks the debug panel's wallet cheats and its save actions, calling the balance change directly
 * and also pressing the panel's buttons. Each wallet test starts from a balance of 120 with an
 * empty signal list, so a refused change must leave both as they were. The save tests work on real
 * files in a temporary folder that also holds the preferences, which shows whether one action
 * touches the other's data.
 */
#include "framework/corvane/debugpanel/FrameworkCheats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <stdexcept>

#include "TempFolder.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/wallet/WalletFixture.h"

namespace {

using corvane::debugpanel::AddSaveActions;
using corvane::debugpanel::AddWalletCheats;
using corvane::debugpanel::ChangeBalance;
using corvane::debugpanel::DebugPanel;
using wallettest::WalletCoin;

class WalletCheatsTest : public wallettest::WalletFixture {
protected:
    WalletCheatsTest() {
        wallet->Add(Coins(120), "start");
        // The opening deposit may have sent a signal of its own; clearing the list lets the tests
        // count from zero.
        signals.clear();
    }
};

TEST_F(WalletCheatsTest, GainsAndLossesGoThroughTheWalletsTransactions) {
    EXPECT_EQ(ChangeBalance(*wallet, *factory, "Coin", 80), "Coin +80: balance 200");
    // Takes away exactly what is there: 120 + 80 = 200, then 200 - 200 = 0, so emptying the
    // account is allowed.
    EXPECT_EQ(ChangeBalance(*wallet, *factory, "Coin", -200), "Coin -200: balance 0");
    ASSERT_EQ(signals.size(), 2u) << "each change is announced as in play";
    EXPECT_EQ(signals[0].Transaction.Type, corvane::wallet::TransactionType::Received);
    EXPECT_EQ(signals[1].Transaction.Type, corvane::wallet::TransactionType::Spend);
    EXPECT_EQ(signals[1].Value.value, 0.0);
    EXPECT_EQ(signals[1].Transaction.Info, "Debug panel");
}

TEST_F(WalletCheatsTest, BadChangesAreRefusedAndChangeNothing) {
    struct Case {
        std::string currency;
        int change;
        std::string message;
    };
    // 121 is one more than the balance, the smallest loss that must be refused. The lowest int has
    // no positive counterpart in int, so the expected 2147483648 requires the amount to be negated
    // in a wider type.
    const Case cases[] = {
        {"Coin", -121, "Cannot remove 121 Coin: the balance is 120"},
        {"Coin", std::numeric_limits<int>::min(), "Cannot remove 2147483648 Coin"},
        {"Coin", 0, "Type an amount other than 0"},
        {"Ruby", 10, "No currency named 'Ruby' is registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency + " " + std::to_string(c.change));
        try {
            ChangeBalance(*wallet, *factory, c.currency, c.change);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Checked after each case because all of them share one wallet: a change that slipped
        // through would distort the next case.
        EXPECT_EQ(Balance(WalletCoin::Instance()), 120.0);
        EXPECT_TRUE(signals.empty());
    }
}

TEST_F(WalletCheatsTest, ThePanelsRemoveButtonShowsWhyItRefused) {
    DebugPanel panel;
    AddWalletCheats(panel.Tab("Cheats"), wallet, factory, config);
    panel.Tab("Cheats").Find<corvane::debugpanel::DebugNumber>("Amount")->value = 500;
    panel.Press("Cheats", "Remove");
    EXPECT_TRUE(panel.MessageIsError());
    EXPECT_EQ(panel.Message(), "Cannot remove 500 Coin: the balance is 120");
    // The refused 500 is still in the Amount field, so Add uses it again: 120 + 500 = 620.
    panel.Press("Cheats", "Add");
    EXPECT_EQ(panel.Message(), "Coin +500: balance 620");
    EXPECT_EQ(Balance(WalletCoin::Instance()), 620.0);
}

class SaveActionsTest : public ::testing::Test {
protected:
    SaveActionsTest() {
        files->folder = folder.Path();
        for (const auto& file : {files->SaveFile(), files->folder / "save.dat.bak"})
            std::ofstream(file) << "x";
        preferences->SetInt("sound", 1);
    }
    bool SaveExists() const { return std::filesystem::exists(files->SaveFile()); }

    testsupport::TempFolder folder;
    std::shared_ptr<corvane::saves::SaveFiles> files =
        std::make_shared<corvane::saves::SaveFiles>();
    std::shared_ptr<engine::Preferences> preferences =
        std::make_shared<engine::Preferences>(folder.Path() / "prefs.json");
    DebugPanel panel;
};

TEST_F(SaveActionsTest, EachActionClearsOnlyWhatItNames) {
    AddSaveActions(panel.Tab("Saves"), preferences, files);
    panel.Press("Saves", "Clear preferences");
    EXPECT_FALSE(preferences->HasKey("sound"));
    EXPECT_TRUE(SaveExists());
    // Put back so that the second half can show that deleting the save file leaves preferences
    // alone.
    preferences->SetInt("sound", 1);
    panel.Press("Saves", "Clear save file");
    EXPECT_FALSE(SaveExists());
    EXPECT_TRUE(preferences->HasKey("sound"));
    EXPECT_EQ(panel.Message(), "Save file deleted");
}

TEST_F(SaveActionsTest, WithoutAStoreResettingSaysSoAndDeletesNothing) {
    AddSaveActions(panel.Tab("Saves"), nullptr, files);
    panel.Press("Saves", "Reset all saves");
    EXPECT_TRUE(panel.MessageIsError());
    EXPECT_EQ(panel.Message(), "This run has no preference store");
    EXPECT_TRUE(SaveExists()) << "the save file is kept when the reset cannot be whole";
}

}  // namespace
