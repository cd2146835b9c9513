/*
 * Checks how the shop's cards, groups, tabs and window behave against a working shop, wallet and
 * booster stock. The fixture binds the view factories and settings into the container of t, and
 * the tests build views through Group, Card or Window. Clicks go in through the views' own
 * buttons; results are read back from the wallet, the boosters, the preferences file and the
 * widgets. Blocker, icons and shop configs are shared with the container, so a test can alter them
 * and the views see the change. Ids must be offered to the shop before a view is initialised with
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "TempFolder.h"
#include "app/Program.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "framework/corvane/ui/Icons.h"
#include "framework/corvane/wallet/Account.h"
#include "framework/corvane/wallet/WalletIcons.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/shop/BuyButton.h"
#include "game/bowhold/shop/GroupTab.h"
#include "game/bowhold/shop/GroupView.h"
#include "game/bowhold/shop/ShopGroupSlot.h"
#include "game/bowhold/shop/ShopItemView.h"
#include "game/bowhold/shop/ShopSettings.h"
#include "game/bowhold/shop/ShopTab.h"
#include "game/bowhold/shop/ShopViewFactories.h"
#include "game/bowhold/shop/ShopWindow.h"
#include "game/configs/ShopsConfigs.h"
#include "game/shop/ShopFixture.h"

namespace {

using namespace game::bowhold;
using game::configs::ShopGroup;
using game::configs::ShopGroupConfig;
using shoptest::BoosterType;

/// The shop's views from the shipped templates, over the shop fixture: Mine costs 100 from
/// level 1 (packs of 2), Barricade 40 from level 5, Melee 60 and FireArrows 80 from level 1;
/// the wallet announces every change.
class ShopViewsTest : public enginetest::ManualEngineTest {
protected:
    // The old root is read in the initializer list, before the body points the resources at the
    // game's assets, so the destructor has the right value to put back.
    ShopViewsTest() : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        app::RegisterProgram();
        corvane::ui::Icons::Register<corvane::wallet::WalletIcons>();
        t.bus->DeclareSignal<corvane::wallet::TransactionCompleted>();
        t.wallet->announceTo = t.bus;
        t.configs->BoosterConfig.BoosterSettings.push_back({BoosterType::Melee, 1, 1, 0, 60, 1});
        t.configs->BoosterConfig.BoosterSettings.push_back(
            {BoosterType::FireArrows, 1, 1, 0, 80, 3});
        // This runs after the two settings above are added, so they get icons as well. Mine, for
        // example, gets MineAbsent, MineActive and MineDisabled, the names that the card tests
        // compare sprites with.
        for (const auto& setting : t.configs->BoosterConfig.BoosterSettings) {
            const std::string kind = game::configs::BoosterTypeText(setting.Type);
            icons->boosterIcons.push_back(
                {setting.Type, kind + "Absent", kind + "Active", kind + "Disabled"});
        }
    }
    // The resource root is global state, so without this a later test in the same process would
    // load from the shop's assets.
    ~ShopViewsTest() override { engine::Resources::SetRoot(previousRoot_); }

    // Binds what the views need on top of the shop itself. The instances bound here are the
    // fixture's own members, which is how a test can clear the icons or replace the groups after
    // the container exists.
    void BindViews(engine::Container& c) {
        c.Bind<UiBlocker>().FromInstance(blocker);
        c.Bind<BoosterIconProvider>().FromInstance(icons);
        c.Bind<ShopTemplateSettings>().FromInstance(
            engine::Resources::LoadSettings<ShopTemplateSettings>(
                "Settings/Shop/ShopTemplateSettings"));
        c.Bind<ShopIconSettings>().FromInstance(tabIcons);
        // The store works on the prefs file, the same path that the restart test opens with its
        // own Preferences, so the two sides meet through the file and share no object.
        c.Bind<ShopTabStore>().FromMethod([this](engine::Container&) {
            return std::make_shared<ShopTabStore>(std::make_shared<engine::Preferences>(prefs));
        });
        c.Bind<game::configs::ShopsConfigs>().FromInstance(shopConfigs);
        c.Bind<corvane::core::InjectingTemplateFactory>().AsSingle();
        c.Bind<ShopItemFactory>().AsSingle();
        c.Bind<ShopGroupFactory>().AsSingle();
        c.Bind<ShopTabFactory>().AsSingle();
    }

    /// A group view of `ids` with room for `itemsAmount` cells, the ids registered in the shop.
    GroupView& Group(const std::vector<std::string>& ids, int itemsAmount = 6) {
        // The ids are offered first because initialising a card with an id the shop does not sell
        // throws.
        t.Offer(ids);
        GroupView& view = t.container.Resolve<ShopGroupFactory>()->Create(Cells());
        // The amount has to be set before Init, which creates the cells and fillers from it.
        view.itemsAmount = itemsAmount;
        ShopGroupConfig config;
        config.Items = ids;
        view.Init(config);
        return view;
    }
    /// A lone item card of `id`, registered in the shop.
    ShopItemView& Card(const std::string& id) {
        t.Offer({id});
        // The card hangs under a new Cells object of its own, so several cards in one test do not
        // share a parent.
        ShopItemView& view = t.container.Resolve<ShopItemFactory>()->Create(Cells());
        view.Init(id);
        return view;
    }
    /// A shop window made as its template makes it, shown and run through its first frame.
    ShopWindow& Window(int minimumTabs) {
        engine::GameObject* root = world.CreateObject("ShopWindow");
        // On an active object a component wakes as soon as it is instantiated. Keeping the root
        // inactive leaves time to set the tab count and both parents before Show brings the window
        // to life.
        root->SetActive(false);
        auto* window = t.container.InstantiateComponent<ShopWindow>(*root);
        window->minimumTabs = minimumTabs;
        window->tabParent = &world.CreateObject("Tabs", &root->GetTransform())->GetTransform();
        window->groupParent = &world.CreateObject("Groups", &root->GetTransform())->GetTransform();
        window->Show();
        Frame();
        return *window;
    }

    engine::Transform& Cells() { return world.CreateObject("Cells")->GetTransform(); }
    // Gives the buy button inside the card, not the card's own pressable surface, which Press
    // returns. Buying and selecting are therefore two different clicks.
    static BuyButton& Buy(const ShopItemView& view) { return *view.buyButton.Get(); }
    static std::string PriceShown(const ShopItemView& view) {
        // The cast is to a reference, so a buy button of another kind throws std::bad_cast and
        // fails the test instead of reading a wrong label.
        return dynamic_cast<const BuyCurrencyButton&>(Buy(view)).label->GetText();
    }
    // Finds the Button on the same object as the component. It must exist there, since the result
    // is dereferenced unchecked; tabs and item cards are both pressed this way.
    static engine::Button& Press(const engine::Component& c) {
        return *c.GetComponent<engine::Button>();
    }
    // Sends the click only to an interactable button, as a player's press would be. A test that
    // wants to get past this check has to call the view's method directly.
    static void Click(engine::Button& button) {
        if (button.interactable)
            button.OnPointerClick({});
    }
    /// Shown as selected: the frame on, the plain look off.
    static bool ShownSelected(const ShopItemView& view) {
        // Comparing both looks on each call catches a card that shows both or neither, even when
        // the returned value happens to match what the caller expects.
        EXPECT_NE(view.active->ActiveSelf(), view.inactive->ActiveSelf()) << "exactly one look";
        return view.active->ActiveSelf();
    }
    // Lists direct children in sibling order, so comparing the result with a list checks the order
    // on screen as well as the content.
    static std::vector<std::string> ChildNames(const engine::Transform& parent) {
        std::vector<std::string> names;
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            names.push_back(parent.GetChild(i)->GetGameObject().GetName());
        return names;
    }

    // Declared before prefs, whose path is built from it; members are initialised in declaration
    // order.
    testsupport::TempFolder folder;
    std::filesystem::path prefs = folder / "prefs.json";
    std::shared_ptr<UiBlocker> blocker = std::make_shared<UiBlocker>();
    std::shared_ptr<BoosterIconProvider> icons = std::make_shared<BoosterIconProvider>();
    std::shared_ptr<ShopIconSettings> tabIcons = std::make_shared<ShopIconSettings>();
    std::shared_ptr<game::configs::ShopsConfigs> shopConfigs =
        std::make_shared<game::configs::ShopsConfigs>();
    // Declared after the members that BindViews reads, so they are already constructed whenever t
    // calls back, and they outlive t on destruction.
    shoptest::ShopTest t{[this](engine::Container& c) { BindViews(c); }};

private:
    std::string previousRoot_;
};

// The first case has 4 ids with room for 6, giving 2 fillers and 6 placeholders. The second has 7
// ids, more than the room, so no filler is added and no id is dropped. Its repeated ids, such as
// Mine, each get a cell of their own.
TEST_F(ShopViewsTest, AGroupFillsUpToItsItemsAmountAndPopsItsCellsIn) {
    struct Case {
        std::vector<std::string> ids;
        size_t fillers;
    };
    const Case cases[] = {
        {{"Mine", "Barricade", "Melee", "FireArrows"}, 2},
        {{"Mine", "Barricade", "Melee", "FireArrows", "Mine", "Melee", "Barricade"}, 0},
    };
    for (const Case& c : cases) {
        GroupView& view = Group(c.ids);
        const std::string name = std::to_string(c.ids.size()) + " ids";
        ASSERT_EQ(view.ItemViews().size(), c.ids.size()) << name;
        EXPECT_EQ(view.Placeholders().size(), c.ids.size() + c.fillers) << name;
        const auto names = ChildNames(view.GetTransform());
        EXPECT_EQ(names.front(), "ShopItem" + c.ids.front()) << name;
        EXPECT_EQ(std::count(names.begin(), names.end(), "ShopItemFiller"),
                  static_cast<long>(c.fillers))
            << name;
        // No frame has run since Init, so the last cell is still at scale zero, where its pop-in
        // starts.
        EXPECT_EQ(view.Placeholders().back()->LocalScale(), engine::Vec3(0.0f)) << name;
        // Gives the pop-in of the whole group time to finish, including cells that start later
        // than the first.
        Frames(60);
        for (const auto& cell : view.Placeholders())
            EXPECT_EQ(cell->LocalScale(), engine::Vec3(1.0f)) << name << ": settled at full size";
    }
}

// With one group, a minimum of 3 leaves room for 2 fillers. Minimums of 1 and 0 add none, and 0
// does not remove the real tab.
TEST_F(ShopViewsTest, TheTabRowIsFilledUpToMinimumTabs) {
    struct Case {
        int minimumTabs;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        {3, {"ShopTabBooster", "ShopTabFiller", "ShopTabFiller"}},
        {1, {"ShopTabBooster"}},
        {0, {"ShopTabBooster"}},
    };
    shopConfigs->ShopConfig.Groups = {{ShopGroup::Booster, {"Mine", "Melee"}}};
    t.Offer({"Mine", "Melee"});
    for (const Case& c : cases) {
        ShopWindow& window = Window(c.minimumTabs);
        EXPECT_EQ(ChildNames(*window.tabParent), c.row) << c.minimumTabs;
        // Tabs() leaves fillers out: the first case has three children in the row but one tab.
        // ASSERT is needed because front() on an empty list is undefined.
        ASSERT_EQ(window.Tabs().size(), 1u);
        EXPECT_TRUE(window.Tabs().front()->IsSelected()) << "the stored (default) tab is open";
        EXPECT_EQ(ChildNames(*window.groupParent).size(), 1u);
    }
}

TEST_F(ShopViewsTest, TheLastPressedTabOpensAfterARestartAndAnUnknownOneOpensTheFirst) {
    // Two groups of the one kind there is: tell the tabs apart by position.
    shopConfigs->ShopConfig.Groups = {{ShopGroup::Booster, {"Mine"}},
                                      {ShopGroup::Booster, {"Melee"}}};
    t.Offer({"Mine", "Melee"});
    {
        // The braces end the references, not the window, which stays in the world. A restart is
        // played by building another window over the same prefs file.
        ShopWindow& window = Window(2);
        GroupTab& second = *window.Tabs()[1];
        Click(Press(second));
        EXPECT_TRUE(second.IsSelected());
        EXPECT_FALSE(window.Tabs()[0]->IsSelected()) << "one tab open at a time";
        Click(Press(second));
        EXPECT_TRUE(second.IsSelected()) << "pressing the open tab keeps it open";
    }
    // The store keeps the group's name and not the tab's position. Both tabs write Booster, so the
    // next window opens the first tab although the second was pressed last.
    EXPECT_EQ(engine::Preferences(prefs).GetString(ShopTabStore::Key), "Booster");
    EXPECT_TRUE(Window(2).Tabs()[0]->IsSelected()) << "the first tab of the stored group";

    // Weapons matches no configured group, so the window has to fall back to its first tab.
    engine::Preferences(prefs).SetString(ShopTabStore::Key, "Weapons");
    ShopWindow& window = Window(2);
    EXPECT_TRUE(window.Tabs()[0]->IsSelected()) << "never a shop without an open tab";
    EXPECT_FALSE(window.Tabs()[1]->IsSelected());
}

TEST_F(ShopViewsTest, BuyingAnEmptyUnlockedStackPaysGrantsSelectsAndHidesTheBuyButton) {
    t.wallet->coins = 250;
    ShopItemView& mine = Card("Mine");
    ShopItemView& melee = Card("Melee");
    EXPECT_TRUE(Buy(mine).IsShown());
    EXPECT_EQ(PriceShown(mine), "100");
    EXPECT_FALSE(mine.amount->ActiveSelf()) << "an empty stack shows no amount";
    EXPECT_TRUE(mine.absentIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(mine.nameLabel->GetText(), "Mine");

    // One click runs the whole purchase: 250 coins less 100 leave 150, the pack adds 2 to the
    // stock, and the kind becomes selected. The checks below follow that result into the boosters
    // and both cards.
    Click(*Buy(mine).button);
    EXPECT_EQ(t.wallet->coins, 150);
    EXPECT_EQ(t.boosters->CurrentAmountOf(BoosterType::Mine), 2);
    EXPECT_EQ(t.bought, (std::vector<std::string>{"Mine 100"}));
    EXPECT_EQ(t.boosters->selected, (std::vector<BoosterType>{BoosterType::Mine}));
    EXPECT_TRUE(ShownSelected(mine));
    EXPECT_FALSE(Buy(mine).IsShown()) << "the stack is no longer empty";
    EXPECT_EQ(mine.amountLabel->GetText(), "2");
    EXPECT_TRUE(mine.amount->ActiveSelf());
    EXPECT_TRUE(mine.boughtIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mine.absentIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(mine.boughtIcon->sprite, "MineActive");
    EXPECT_FALSE(ShownSelected(melee));
    EXPECT_TRUE(Buy(melee).button->interactable) << "150 coins still pay 60";

    // A kind already chosen stays chosen when bought.
    Click(Press(melee));
    // Melee is still out of stock here, so choosing a kind does not require owning it. The choice
    // is added after Mine and does not replace it.
    ASSERT_EQ(t.boosters->selected,
              (std::vector<BoosterType>{BoosterType::Mine, BoosterType::Melee}));
    // Buying selects the kind, and Melee is selected already. The list must stay at two entries,
    // with no duplicate and no switching off.
    Click(*Buy(melee).button);
    EXPECT_EQ(t.boosters->selected,
              (std::vector<BoosterType>{BoosterType::Mine, BoosterType::Melee}));
    EXPECT_TRUE(ShownSelected(melee));
}

TEST_F(ShopViewsTest, OneCoinShortShowsTheBuyButtonUnpressableUntilTheWalletGrows) {
    t.wallet->coins = 99;
    ShopItemView& mine = Card("Mine");
    EXPECT_TRUE(Buy(mine).IsShown());
    EXPECT_FALSE(Buy(mine).button->interactable);
    // Calls Buy directly, because Click would stop at the disabled button. The view itself must
    // refuse when 99 coins face a price of 100, and must not leave the blocker set.
    Buy(mine).Buy();
    EXPECT_EQ(t.wallet->coins, 99) << "a press that cannot pay buys nothing";
    EXPECT_TRUE(t.bought.empty());
    EXPECT_FALSE(blocker->IsBlocked);

    // 99 plus 1 is exactly the price, so this also checks that equal money is enough.
    t.wallet->Add(t.money->Create(Coin::TypeName, 1), "reward");
    EXPECT_TRUE(Buy(mine).button->interactable) << "every wallet change updates the button";
    // The owner now says the item is not available. The next coin makes 101, which would pay, yet
    // the wallet listener must not bring the button back.
    Buy(mine).UpdateState(false);
    t.wallet->Add(t.money->Create(Coin::TypeName, 1), "reward");
    EXPECT_FALSE(Buy(mine).IsShown()) << "a wallet change keeps the owner's 'not available'";
}

TEST_F(ShopViewsTest, ALockedKindShowsItsLevelAndPressingItChangesNothing) {
    // 500 coins are far more than the price of 40, so the level is the one thing that keeps the
    // buy button hidden.
    t.wallet->coins = 500;
    ShopItemView& barricade = Card("Barricade");
    EXPECT_TRUE(barricade.unlocked->ActiveSelf()) << "the lock overlay";
    EXPECT_EQ(barricade.unlockLevelLabel->GetText(), "5 lvl");
    EXPECT_EQ(barricade.unlockIcon->sprite, "BarricadeDisabled");
    EXPECT_FALSE(Buy(barricade).IsShown()) << "a locked kind cannot be bought";
    EXPECT_FALSE(barricade.amount->ActiveSelf());

    // Declared before the subscription, whose handler writes into it by reference, so it is
    // destroyed after it.
    std::vector<std::string> selections;
    auto listening = t.bus->Subscribe<ShopItemSelected>(
        [&](const ShopItemSelected& s) { selections.push_back(s.Id); });
    Click(Press(barricade));
    EXPECT_TRUE(t.boosters->selected.empty());
    EXPECT_FALSE(ShownSelected(barricade)) << "the press falls back to unselected";
    // The selection is announced even for a locked kind, exactly once. It is the boosters' list
    // that stays empty, and the card returns to its plain look.
    EXPECT_EQ(selections, (std::vector<std::string>{"Barricade"}));
    EXPECT_EQ(t.wallet->coins, 500);
}

TEST_F(ShopViewsTest, ARunningPurchaseBlocksTabAndItemPressesUntilItEnds) {
    shopConfigs->ShopConfig.Groups = {{ShopGroup::Booster, {"Mine", "Melee"}},
                                      {ShopGroup::Booster, {"FireArrows"}}};
    t.Offer({"Mine", "Melee", "FireArrows"});
    t.wallet->coins = 300;
    ShopWindow& window = Window(2);
    GroupTab& open = *window.Tabs()[0];
    GroupTab& other = *window.Tabs()[1];
    ShopItemView& mine = *open.Group()->ItemViews()[0];
    ShopItemView& melee = *open.Group()->ItemViews()[1];
    // Records what the hook saw. It starts false, so the test also fails if the hook never ran.
    bool blockedDuring = false;
    // The wallet calls this in the middle of spending, which places the two presses inside the
    // running purchase. The hook refers to locals of this test.
    t.wallet->duringSpend = [&] {
        blockedDuring = blocker->IsBlocked;
        Click(Press(other));
        Click(Press(melee));
    };

    Click(*Buy(mine).button);
    EXPECT_TRUE(blockedDuring);
    EXPECT_FALSE(blocker->IsBlocked) << "released once the purchase is over";
    EXPECT_TRUE(open.IsSelected()) << "the tab press during the purchase did nothing";
    EXPECT_FALSE(other.IsSelected());
    EXPECT_EQ(t.boosters->selected, (std::vector<BoosterType>{BoosterType::Mine}))
        << "only the bought kind was chosen";
    EXPECT_FALSE(ShownSelected(melee));

    // The same two presses are repeated without a purchase. They work now, which shows that the
    // earlier ones were stopped by the block and not by a broken button.
    t.wallet->duringSpend = nullptr;
    Click(Press(melee));
    Click(Press(other));
    EXPECT_EQ(t.boosters->selected,
              (std::vector<BoosterType>{BoosterType::Mine, BoosterType::Melee}));
    EXPECT_TRUE(other.IsSelected());
}

TEST_F(ShopViewsTest, DestroyedViewsHearNoMorePurchasesSelectionsOrWalletChanges) {
    t.wallet->coins = 500;
    ShopItemView& mine = Card("Mine");
    // The handle can be asked about the card after its destruction, when the reference mine must
    // no longer be used.
    engine::Handle<ShopItemView> alive(&mine);
    ShopItemView& melee = Card("Melee");
    // The frame that follows completes the destruction; the handle is checked before the three
    // kinds of event are raised.
    world.Destroy(&mine.GetGameObject());
    Frame();
    ASSERT_FALSE(alive.IsAlive());
    // A listener left behind would run on freed memory here (the sanitizers catch it).
    ASSERT_TRUE(t.shop->TryBuy("Mine"));
    t.bus->Fire(ShopItemSelected{"Mine"});
    t.wallet->Add(t.money->Create(Coin::TypeName, 5), "reward");
    EXPECT_TRUE(Buy(melee).IsShown()) << "the living card still follows";
    EXPECT_TRUE(Buy(melee).button->interactable);
}

TEST_F(ShopViewsTest, ViewsGivenBadInputSayWhatIsWrongAndBuildNothing) {
    t.Offer({"Mine"});
    auto items = t.container.Resolve<ShopItemFactory>();
    ShopItemView& card = items->Create(Cells());
    engine::ScopedLogCapture quiet;
    // A plain try block is used because the message is checked too: it has to name the rejected
    // id.
    try {
        card.Init("Laser");
        ADD_FAILURE() << "an id the shop does not sell";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Laser'"), std::string::npos) << error.what();
    }
    EXPECT_EQ(card.Item(), nullptr);
    card.Select();
    EXPECT_TRUE(t.boosters->selected.empty()) << "an empty card ignores presses";

    // Mine is a valid id, so emptying the shared icon list leaves the icons as the sole reason to
    // fail. The exception type differs from that of an unknown id.
    icons->boosterIcons.clear();
    EXPECT_THROW(card.Init("Mine"), std::out_of_range) << "a kind without icons";
    EXPECT_EQ(card.Item(), nullptr) << "a failed Init leaves the card as it was";
    EXPECT_THROW(Buy(card).Init(nullptr), std::invalid_argument);

    shopConfigs->ShopConfig.Groups.clear();
    engine::GameObject* slotted = world.CreateObject("Slot");
    // Inactive, so the slot does not wake while being instantiated and the exception can be caught
    // from the explicit Awake call.
    slotted->SetActive(false);
    auto* slot = t.container.InstantiateComponent<ShopGroupSlot>(*slotted);
    EXPECT_THROW(slot->Awake(), std::invalid_argument) << "the shop offers no booster group";
    EXPECT_EQ(slotted->GetTransform().ChildCount(), 0u);
}

TEST_F(ShopViewsTest, AGroupSlotHoldsTheConfiguredGroupsCards) {
    shopConfigs->ShopConfig.Groups = {{ShopGroup::Booster, {"Melee", "Mine"}}};
    t.Offer({"Melee", "Mine"});
    engine::GameObject* slotted = world.CreateObject("Slot");
    // The object is active this time, so the slot wakes and builds its group during this call; the
    // view is there without running a frame.
    auto* slot = t.container.InstantiateComponent<ShopGroupSlot>(*slotted);
    ASSERT_NE(slot->View(), nullptr);
    ASSERT_EQ(slot->View()->ItemViews().size(), 2u);
    // The configured order is kept: Melee first, Mine at index 1.
    EXPECT_EQ(slot->View()->ItemViews()[1]->ItemId(), "Mine");
    EXPECT_EQ(slotted->GetComponentsInChildren<ShopItemView>().size(), 2u)
        << "the cards are found under the slot";
}

}  // namespace
