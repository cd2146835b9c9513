/*
 * Pins down the shop's rules on the fakes of ShopFixture: what a purchase changes, when it changes
 * nothing, how items reflect coins, level and selection, and how groups are registered. A purchase
 * test makes a fresh ShopTest, offers ids, sets the coins and then compares the wallet, the stacks
 * and the recorded signals. The UI blocker is observed from inside a purchase through a signal
 * handler. The last test stands apart and checks the stored shop tab against a preferences file in
 * a temporary folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/bowhold/shop/PrepareShopCommand.h"
#include "game/bowhold/shop/ShopTab.h"
#include "game/shop/ShopFixture.h"

namespace {

using namespace game::bowhold;
using game::configs::ShopGroup;
using shoptest::BoosterType;

TEST(ShopTest, BuyingTakesThePriceThenGrantsThePackAndTellsTheViews) {
    shoptest::ShopTest t;
    t.Offer({"Mine", "Barricade"});
    t.wallet->coins = 250;
    ASSERT_TRUE(t.shop->TryBuy("Mine"));
    // 250 coins less the fixture's price of 100; the two Mines below are FakeBoosters' packSize.
    EXPECT_EQ(t.wallet->coins, 150);
    EXPECT_EQ(t.boosters->CurrentAmountOf(BoosterType::Mine), 2);
    EXPECT_EQ(t.wallet->infos, (std::vector<std::string>{"ShopItem Mine"}));
    EXPECT_EQ(t.bought, (std::vector<std::string>{"Mine 100"}));
    // Sent on a purchase even though Mine is open from level 1, so listeners cannot take this
    // signal to mean that a new level was reached.
    EXPECT_EQ(t.unlocked, (std::vector<BoosterType>{BoosterType::Mine}));
    EXPECT_EQ(t.shop->GetItem("Mine")->CurrentAmount(), 2);
}

TEST(ShopTest, APurchaseThatCannotGoThroughChangesNothing) {
    struct Case {
        const char* name;
        double coins;
        std::string id;
        std::string warning;
    };
    // 99 coins is the closest miss for a price of 100. FireArrows is refused in the same way as
    // Laser because it was not passed to Offer. An empty warning means that the log is not checked
    // for that case.
    const Case cases[] = {
        {"one coin short", 99, "Mine", ""},
        {"no coins", 0, "Barricade", ""},
        {"an id the shop does not sell", 500, "Laser", "Try buy unregistered item with id: Laser"},
        {"a kind not offered", 500, "FireArrows", "Try buy unregistered item with id: FireArrows"},
    };
    for (const Case& c : cases) {
        shoptest::ShopTest t;
        t.Offer({"Mine", "Barricade"});
        t.wallet->coins = c.coins;
        engine::ScopedLogCapture log;
        EXPECT_FALSE(t.shop->TryBuy(c.id)) << c.name;
        EXPECT_EQ(t.wallet->coins, c.coins) << c.name;
        // Stricter than an amount of 0: not even an empty entry may have been created.
        EXPECT_TRUE(t.boosters->stacks.empty()) << c.name;
        EXPECT_TRUE(t.bought.empty()) << c.name;
        EXPECT_TRUE(t.unlocked.empty()) << c.name;
        if (!c.warning.empty())
            EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, c.warning)) << c.name;
    }
}

TEST(ShopTest, AGrantThatThrowsGivesTheCoinsBackAndTellsNobody) {
    shoptest::ShopTest t;
    t.Offer({"Mine"});
    t.wallet->coins = 120;
    t.boosters->failGrant = true;
    // The exception has to reach the caller after the shop has cleaned up.
    EXPECT_THROW(t.shop->TryBuy("Mine"), std::invalid_argument);
    // The full 120 again, not the 20 that a price of 100 would leave.
    EXPECT_EQ(t.wallet->coins, 120);
    EXPECT_TRUE(t.bought.empty());
    EXPECT_TRUE(t.unlocked.empty());
}

TEST(ShopTest, ItemsReadTheirKindsSettingsStackAndSelection) {
    shoptest::ShopTest t;
    t.Offer({"Mine", "Barricade"});
    t.wallet->coins = 50;
    // One level below Barricade's unlock level of 5.
    t.levels->number = 4;
    auto mine = t.shop->GetItem<BoosterItem>("Mine");
    auto barricade = t.shop->GetItem("Barricade");
    ASSERT_TRUE(mine && barricade);
    EXPECT_EQ(mine->Type(), BoosterType::Mine);
    EXPECT_FALSE(mine->AvailableToBuy());
    // Being available depends on coins and not on level: 50 coins cover Barricade's 40 although it
    // is still locked, but not Mine's 100.
    EXPECT_TRUE(barricade->AvailableToBuy());
    EXPECT_TRUE(t.shop->HasAnyItemToBuy());
    EXPECT_TRUE(mine->IsUnlocked());
    EXPECT_EQ(barricade->UnlockLevel(), 5);
    EXPECT_FALSE(barricade->IsUnlocked());
    // The same item object gives a new answer, so the level is read at each call and not stored at
    // registration. Level 5 itself already counts as unlocked.
    t.levels->number = 5;
    EXPECT_TRUE(barricade->IsUnlocked());
    EXPECT_FALSE(barricade->IsSelected());
    barricade->Select();
    EXPECT_TRUE(barricade->IsSelected());
    EXPECT_FALSE(mine->IsSelected());
    // Less than the cheapest item, which costs 40.
    t.wallet->coins = 10;
    EXPECT_FALSE(t.shop->HasAnyItemToBuy());

    engine::ScopedLogCapture log;
    // An unknown id gives null and a warning, not an exception, so callers have to test the
    // result.
    EXPECT_EQ(t.shop->GetItem("Laser"), nullptr);
    EXPECT_FALSE(t.shop->HasItemWithId("Laser"));
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Warning, "Try get unregistered item with id: Laser"));
}

TEST(ShopTest, TheUiIsBlockedDuringAPurchaseAndReleasedHoweverItEnds) {
    struct Case {
        const char* name;
        double coins;
        bool failGrant;
        bool throws;
        bool bought;
    };
    const Case cases[] = {
        {"bought", 100, false, false, true},
        {"not affordable", 99, false, false, false},
        {"the grant throws", 100, true, true, false},
    };
    for (const Case& c : cases) {
        shoptest::ShopTest t;
        t.Offer({"Mine"});
        t.wallet->coins = c.coins;
        t.boosters->failGrant = c.failGrant;
        UiBlocker blocker;
        std::vector<bool> blockedWhileBuying;
        // This handler runs in the middle of the purchase, the one moment when the blocked state
        // can be seen. It is declared after the blocker and the vector it refers to, so it is
        // destroyed before them.
        auto seen = t.bus->Subscribe<IItemUnlocked>(
            [&](const IItemUnlocked&) { blockedWhileBuying.push_back(blocker.IsBlocked); });
        bool result = false;
        bool threw = false;
        try {
            // Dereferencing is fine here because Mine was offered above.
            result = BuyBlockingUi(*t.shop, blocker, *t.shop->GetItem("Mine"));
        } catch (const std::invalid_argument&) {
            // Caught here so that the blocker can be checked after the exception has passed
            // through BuyBlockingUi.
            threw = true;
        }
        EXPECT_EQ(threw, c.throws) << c.name;
        EXPECT_EQ(result, c.bought) << c.name;
        EXPECT_FALSE(blocker.IsBlocked) << c.name;
        // Expects a single true for a completed purchase and an empty list otherwise, so it also
        // checks that the signal came exactly once.
        EXPECT_EQ(blockedWhileBuying, std::vector<bool>(c.bought ? 1 : 0, true)) << c.name;
    }
}

TEST(ShopTest, PreparingRegistersTheGroupsInOrderAndStopsAtABadOne) {
    shoptest::ShopTest t;
    auto configs = std::make_shared<game::configs::ShopsConfigs>();
    // The second group repeats Mine and then names an unknown id, which covers a duplicate and a
    // bad entry in one run.
    configs->ShopConfig.Groups = {{ShopGroup::Booster, {"Barricade", "Mine"}},
                                  {ShopGroup::Booster, {"Mine", "Laser"}},
                                  {ShopGroup::Booster, {"FireArrows"}}};
    PrepareShopCommand command(configs, std::make_shared<ItemFactory>(), t.shop);
    EXPECT_THROW(static_cast<void>(command.Execute()), std::invalid_argument);
    // Nothing is rolled back: what was registered before the bad id can still be bought.
    EXPECT_TRUE(t.shop->HasItemWithId("Barricade"));
    EXPECT_TRUE(t.shop->HasItemWithId("Mine"));
    EXPECT_FALSE(t.shop->HasItemWithId("FireArrows")) << "groups after the bad one are skipped";
    t.wallet->coins = 500;
    ASSERT_TRUE(t.shop->TryBuy("Mine"));
    // 500 less one price of 100, so the repeated Mine does not lead to a second charge.
    EXPECT_EQ(t.wallet->coins, 400) << "the first Mine registered is the one bought";
}

TEST(ShopTabStoreTest, TheLastTabSurvivesARestartAndABadStoredTabOpensBooster) {
    testsupport::TempFolder folder;
    auto path = folder / "prefs.json";
    {
        // The first Preferences object lives only in this block, so the one opened after it has to
        // read the value from the file.
        ShopTabStore tabs(std::make_shared<engine::Preferences>(path));
        // Nothing is stored yet, so this is the default.
        EXPECT_EQ(tabs.Load(), ShopGroup::Booster);
        tabs.Save(ShopGroup::Booster);
    }
    auto store = std::make_shared<engine::Preferences>(path);
    // The raw text is checked because Load would also give Booster if nothing had been saved.
    EXPECT_EQ(store->GetString(ShopTabStore::Key), "Booster");
    EXPECT_EQ(ShopTabStore(store).Load(), ShopGroup::Booster);

    // Not a known group, so Load has to fall back to Booster, warn, and leave the stored text as
    // it was.
    store->SetString(ShopTabStore::Key, "Weapons");
    engine::ScopedLogCapture log;
    EXPECT_EQ(ShopTabStore(store).Load(), ShopGroup::Booster);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "Stored shop tab 'Weapons'"));
    EXPECT_EQ(store->GetString(ShopTabStore::Key), "Weapons") << "reading does not overwrite";
}

}  // namespace
