/*
 * Runs the real program frame by frame and checks its shop: prices and unlock levels against the
 * loaded config, a purchase against the wallet and the booster stacks, and the windows that clicks
 * or the development opener bring up. Each test waits for the game scene before it resolves
 * services from the app container. Window tests wait until UiBuilder finds the window and then
 * step more frames, because a window is found before its fade-in has finished.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <string>
#include <string_view>

#include "app/DevelopmentWindows.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/ProgramTest.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/shop/GroupTab.h"
#include "game/bowhold/shop/GroupView.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/shop/ShopItemView.h"
#include "game/bowhold/shop/ShopWindow.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"

namespace {

// The real program fills the shop from the shipped "shop" text once the game scene is loaded.
class ShopProgramTest : public gametest::ProgramTest {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            host_->Step(1.0 / 60.0);
    }
};

TEST_F(ShopProgramTest, TheLoadedGameSellsEveryShippedBoosterAtItsShippedPrice) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Container& c = *host_->AppContainer();
    auto shop = c.Resolve<game::bowhold::IShop>();
    auto boosters = c.Resolve<game::configs::BoosterConfigs>();
    // Walks the program's own list of kinds, so a newly added kind is checked without a change
    // here.
    for (const std::string_view name : game::configs::BoosterTypeNames()) {
        auto item = shop->GetItem<game::bowhold::BoosterItem>(std::string(name));
        // Must stop the test on a missing item, as the next lines dereference it.
        ASSERT_TRUE(item) << name;
        // Expected values come from the loaded config and not from literals, so retuning a booster
        // does not break the test.
        const auto& setting = boosters->BoosterConfig.Get(item->Type());
        EXPECT_EQ(item->Price().Amount().value, setting.Price) << name;
        EXPECT_EQ(item->UnlockLevel(), setting.Level) << name;
    }
}

TEST_F(ShopProgramTest, BuyingInTheLoadedGameTakesTheCoinsAndGrowsTheStackByAPack) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Container& c = *host_->AppContainer();
    auto wallet = c.Resolve<corvane::wallet::IWallet>();
    auto money = c.Resolve<corvane::currencies::MoneyFactory>();
    auto inventory = c.Resolve<game::bowhold::IBoostersProvider>();
    // Refers into the config object, while the pointer returned by Resolve is gone after this
    // statement; the container has to keep the config alive.
    const auto& mine = c.Resolve<game::configs::BoosterConfigs>()->BoosterConfig.Get(
        game::configs::BoosterType::Mine);
    const auto& coin = money->TypeOf(game::bowhold::Coin::TypeName);
    // Adds exactly one price, so the purchase can be paid for even from an empty wallet.
    wallet->Add(money->Create(game::bowhold::Coin::TypeName, mine.Price), "test");
    // Balance and stack are read after the coins are added and compared by difference, so what the
    // program starts with does not matter. With 50 coins at the start and a price of 150, the
    // wallet goes from 200 back to 50.
    double coins = wallet->GetAmountOf(coin).value;
    int stack = inventory->CurrentAmountOf(game::configs::BoosterType::Mine);

    ASSERT_TRUE(c.Resolve<game::bowhold::IShop>()->TryBuy("Mine"));
    EXPECT_EQ(wallet->GetAmountOf(coin).value, coins - mine.Price);
    EXPECT_EQ(inventory->CurrentAmountOf(game::configs::BoosterType::Mine),
              stack + mine.AmountPerPurchase);
}

TEST_F(ShopProgramTest, TheHomeShopButtonOpensTheShopAndItsCloseButtonShutsIt) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    auto builder = host_->AppContainer()->Resolve<corvane::ui::UiBuilder>();
    // The scene being loaded does not mean the home window is up, so it gets a wait of its own.
    ASSERT_TRUE(host_->RunUntil(
        [&] { return builder->FindWindow<game::levelbased::HomeWindow>() != nullptr; }, 120));
    Frames(20);  // the home window's fade-in
    ASSERT_TRUE(gametest::ClickControl("ShopButton"));
    ASSERT_TRUE(host_->RunUntil(
        [&] { return builder->FindWindow<game::bowhold::ShopWindow>() != nullptr; }, 10));
    Frames(40);  // the fade-in and the cards' pop-in

    const auto* shop = builder->FindWindow<game::bowhold::ShopWindow>();
    ASSERT_EQ(shop->Tabs().size(), 1u);
    EXPECT_EQ(shop->Tabs()[0]->GetGameObject().GetName(), "ShopTabBooster");
    EXPECT_TRUE(shop->Tabs()[0]->IsSelected());
    const auto& cards = shop->Tabs()[0]->Group()->ItemViews();
    ASSERT_EQ(cards.size(), game::configs::BoosterTypeNames().size()) << "a card per shipped kind";
    for (const auto& card : cards)
        EXPECT_TRUE(card->unlocked->ActiveSelf()) << card->ItemId() << " is locked on level 1";

    EXPECT_TRUE(gametest::ClickControl("ShopItemMine")) << "the card is on the screen";
    Frames(2);
    // A click on a card in the shop must not choose the booster, whereas the same click in the
    // choice window, tested further down, must.
    EXPECT_TRUE(host_->AppContainer()
                    ->Resolve<game::bowhold::IBoostersProvider>()
                    ->SelectedBoosters()
                    .empty());
    // Waits for the window to disappear over several frames, since closing need not finish in the
    // frame of the click.
    ASSERT_TRUE(gametest::ClickControl("CloseButton"));
    EXPECT_TRUE(host_->RunUntil(
        [&] { return builder->FindWindow<game::bowhold::ShopWindow>() == nullptr; }, 60));
    // The shop lies over the home window, which has to outlast it.
    EXPECT_NE(builder->FindWindow<game::levelbased::HomeWindow>(), nullptr);
}

TEST_F(ShopProgramTest, TheDevelopmentOpenerShowsTheShopOverTheHomeScreenOnce) {
    // HomeWindow is a real window but not one the opener accepts, and the refusal comes from the
    // call itself, before a frame is run.
    EXPECT_THROW(engine::Subscription unknown = app::OpenOverHome(*host_, "HomeWindow"),
                 std::invalid_argument);
    // Made before the scene loads and held to the end of the test, so the opener is still
    // subscribed after the shop is closed and the last check can show that it does not open again.
    engine::Subscription opening = app::OpenOverHome(*host_, "ShopWindow", 5);
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    auto builder = host_->AppContainer()->Resolve<corvane::ui::UiBuilder>();
    ASSERT_TRUE(host_->RunUntil(
        [&] { return builder->FindWindow<game::bowhold::ShopWindow>() != nullptr; }, 120));
    EXPECT_NE(builder->FindWindow<game::levelbased::HomeWindow>(), nullptr);
    builder->FindWindow<game::bowhold::ShopWindow>()->Close();
    // Half a second, enough frames for the closing to finish and for a second opening to show up.
    Frames(30);
    EXPECT_EQ(builder->FindWindow<game::bowhold::ShopWindow>(), nullptr) << "opened once";
}

TEST_F(ShopProgramTest, TheChoiceWindowHoldsTheBoosterCardsAndCountsEachPick) {
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Container& c = *host_->AppContainer();
    // Level 10 unlocks four kinds of the shipped tuning for three slots.
    c.Resolve<game::levelbased::ILevelProvider>()->MoveTo(10);
    // Level and stack are both set before the window is created, so it is built from the state the
    // test wants. The one Mine added here is the kind picked later.
    auto inventory = c.Resolve<game::bowhold::IBoostersProvider>();
    inventory->AddBoosters(game::configs::BoosterType::Mine, 1);
    auto& window =
        c.Resolve<corvane::ui::UiBuilder>()->CreateWindow<game::levelbased::ChooseBoosterWindow>(
            corvane::ui::UiRootType::Local);
    Frames(40);
    // One card per kind is expected, not just one per unlocked kind.
    EXPECT_EQ(window.GetGameObject().GetComponentsInChildren<game::bowhold::ShopItemView>().size(),
              game::configs::BoosterTypeNames().size());
    // The label reads picked/slots, so it starts at 0/3 and has to become 1/3 after one pick.
    EXPECT_EQ(window.boostersAmount->GetText(), "0/3");

    ASSERT_TRUE(gametest::ClickControl("ShopItemMine"));
    // Lets the click take effect and the label catch up before they are read.
    Frames(2);
    EXPECT_EQ(inventory->SelectedBoosters(),
              std::vector<game::configs::BoosterType>{game::configs::BoosterType::Mine});
    EXPECT_EQ(window.boostersAmount->GetText(), "1/3");
}

}  // namespace
