/*
 * Checks the menu that sells castle section and archer upgrades, driving it through its buttons
 * and its direct buy call against a coin balance kept in memory. The fixture binds the bus, the
 * wallet and the level provider before it resolves the two upgraders, and each test then calls
 * Open to set the levels, build a castle and create the menu over it. A purchase passes from the
 * menu to the wallet and on to an upgrader, and the button texts must follow both the wallet's
 * signal and the rise in level. Results are read from those texts, the wallet's balance and log,
 * and the upgraders' levels.
 */
#include "game/bowhold/upgrades/CastlesUpgradeMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/castle/CastleFixture.h"

namespace {

using game::bowhold::CastleSectionsUpgrader;
using game::bowhold::CastlesUpgradeMenu;
using game::bowhold::CastleUnitsUpgrader;
using game::bowhold::UpgradeButton;

/// A coin balance that announces every change; `duringSpend` runs inside a successful charge,
/// as a listener of the payment would.
class UpgradeMenuWallet : public corvane::wallet::IWallet {
public:
    explicit UpgradeMenuWallet(std::shared_ptr<engine::SignalBus> bus) : bus_(std::move(bus)) {}

    // One balance answers for whatever currency is asked about.
    corvane::currencies::Amount GetAmountOf(
        const corvane::currencies::ICurrencyType&) const override {
        return balance;
    }
    // The log joins the reason and the amount, so coins handed back read "Refund 250". The signal
    // goes out after the balance has changed, so a listener that asks the wallet again gets the
    // new amount.
    void Add(const corvane::currencies::Money& money, const std::string& info) override {
        balance += money.Amount().value;
        log.push_back(info + " " + money.Amount().ToString());
        Announce(money);
    }
    bool CanSpend(const corvane::currencies::Money& money) const override {
        return balance >= money.Amount().value;
    }
    // A refusal returns before the balance, the log and the signal are touched, so an empty log
    // shows that nothing was charged.
    bool TrySpend(const corvane::currencies::Money& money, const std::string& info) override {
        if (!CanSpend(money))
            return false;
        balance -= money.Amount().value;
        log.push_back(info + " " + money.Amount().ToString());
        Announce(money);
        // Runs once the coins are gone and announced but before the caller learns of success: the
        // gap between payment and upgrade in which another listener could change the level.
        if (duringSpend)
            duringSpend();
        return true;
    }

    double balance = 0.0;
    std::vector<std::string> log;
    std::function<void()> duringSpend;

private:
    void Announce(const corvane::currencies::Money& money) {
        bus_->Fire(corvane::wallet::TransactionCompleted{&money.Type(), balance, {}, {}});
    }
    std::shared_ptr<engine::SignalBus> bus_;
};

// `level` stays null until Open sets it, so there is nothing for FindLevelView to search for.
struct UpgradeMenuLevelView : game::bowhold::ILevelViewProvider {
    game::bowhold::LevelView* level = nullptr;
    game::bowhold::LevelView* Level() const override { return level; }
    void FindLevelView() override {}
};

/// The menu over a castle of the test template (placeholders for four sections of 2, 0, 4 and
/// 2 archer slots). Sections: prices 0/100/250, at most level 3; units: from level 1, 0/0/40.
class CastlesUpgradeMenuTest : public castletest::CastleTest {
protected:
    CastlesUpgradeMenuTest() {
        bus->DeclareSignal<corvane::wallet::TransactionCompleted>();
        container.Bind<engine::SignalBus>().FromInstance(bus);
        container.Bind<corvane::wallet::IWallet>().FromInstance(wallet);
        container.Bind<game::bowhold::ILevelViewProvider>().FromInstance(levels);
        container.Build();
        sections = container.Resolve<CastleSectionsUpgrader>();
        units = container.Resolve<CastleUnitsUpgrader>();
        // Covers all three section levels, 100 + 250 + 250 = 600, so coins run short only where a
        // test lowers the balance.
        wallet->balance = 1000;
    }

    /// Shows the menu over a castle of `sectionsAmount` sections with `archers` archers in it,
    /// the upgraders at these levels.
    void Open(int sectionsAmount, int archers, int sectionsLevel = 0, int unitsLevel = 1) {
        // The levels are in place before the menu exists, so the first texts it shows are already
        // those of the case under test.
        LoadUpgradeLevels(sectionsLevel, unitsLevel);

        game::bowhold::Castle& castle = CastleWith(sectionsAmount);
        castle.SpawnUnits(archers);
        auto* view = world.CreateObject("Level")->AddComponent<game::bowhold::LevelView>();
        view->Inject(bus);
        view->WatchCastle(castle);
        levels->level = view;

        engine::GameObject* home = world.CreateObject("Home");
        // Created through the container so that the menu gets the bound wallet and level provider.
        // Both buttons are assigned before Frame runs the menu's first frame.
        menu = container.InstantiateComponent<CastlesUpgradeMenu>(*home);
        menu->sectionsButton = NewButton(*home, "Sections");
        menu->unitsButton = NewButton(*home, "Units");
        Frame();
    }

    // Price and description sit on child objects of their own, so either can be hidden without the
    // other, while the level text stays on the button itself.
    UpgradeButton* NewButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* object = world.CreateObject(name, &parent.GetTransform());
        auto* upgrade = object->AddComponent<UpgradeButton>();
        upgrade->button = object->AddComponent<engine::Button>();
        upgrade->levelPlaceholder = object->AddComponent<engine::Text>();
        engine::GameObject* price = world.CreateObject("Price", &object->GetTransform());
        upgrade->priceObject = price;
        upgrade->pricePlaceholder = price->AddComponent<engine::Text>();
        engine::GameObject* description = world.CreateObject("Text", &object->GetTransform());
        upgrade->descriptionObject = description;
        upgrade->descriptionPlaceholder = description->AddComponent<engine::Text>();
        return upgrade;
    }

    /// What the button shows: "Lv.1 40 on" in price mode, "Lv.Max Maxed off" otherwise.
    static std::string Shown(const UpgradeButton& button) {
        const bool priced = button.priceObject->ActiveSelf();
        EXPECT_NE(priced, button.descriptionObject->ActiveSelf()) << "exactly one of the two";
        const engine::Text& line =
            priced ? *button.pricePlaceholder.Get() : *button.descriptionPlaceholder.Get();
        return button.levelPlaceholder->GetText() + " " + line.GetText() + " " +
               (button.IsEnabled() ? "on" : "off");
    }
    /// A click through the button, which ignores it while it is not interactable.
    static void Click(UpgradeButton& button) {
        if (button.button->interactable)
            button.button->OnPointerClick({});
    }

    // Declared before the wallet, whose initializer copies this pointer; members are initialized
    // in order of declaration.
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<UpgradeMenuWallet> wallet = std::make_shared<UpgradeMenuWallet>(bus);
    std::shared_ptr<UpgradeMenuLevelView> levels = std::make_shared<UpgradeMenuLevelView>();
    std::shared_ptr<CastleSectionsUpgrader> sections;
    std::shared_ptr<CastleUnitsUpgrader> units;
    // Set by Open and owned by the world, so it must not be used once the menu is destroyed.
    CastlesUpgradeMenu* menu = nullptr;
};

// Archers are offered while the built sections have free slots, a new section once they are full.
// With slots of 2, 0, 4 and 2, two sections are filled by 2 archers, three leave 4 of 6 slots
// free, and four are filled by 8. With all four built, sections read Max even at level 0, since
// none is left to build.
TEST_F(CastlesUpgradeMenuTest, TheUpgradesAlternateAndStopAtTheirMaximum) {
    const struct {
        const char* what;
        int sectionsBuilt;
        int archers;
        int sectionsLevel;
        const char* units;
        const char* sections;
    } cases[] = {
        {"free slots: archers", 1, 0, 0, "Lv.1 40 on", "Lv.0 Upgrade units off"},
        {"one slot left", 1, 1, 0, "Lv.1 40 on", "Lv.0 Upgrade units off"},
        {"slots full: a section", 2, 2, 0, "Lv.1 Upgrade castle off", "Lv.0 100 on"},
        {"below the maximum", 2, 2, 2, "Lv.1 Upgrade castle off", "Lv.2 250 on"},
        {"sections at MaxLevel", 2, 2, 3, "Lv.1 Upgrade castle off", "Lv.Max Maxed off"},
        {"sections at MaxLevel, slots free", 3, 2, 3, "Lv.1 40 on", "Lv.Max Maxed off"},
        {"every section built and filled", 4, 8, 0, "Lv.Max Maxed off", "Lv.Max Maxed off"},
        {"every section built, slots free", 4, 7, 0, "Lv.1 40 on", "Lv.Max Maxed off"},
    };
    // Each pass opens a new menu over a new castle; `menu` and the level provider then point at
    // the latest one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.sectionsBuilt, c.archers, c.sectionsLevel);
        EXPECT_EQ(Shown(*menu->unitsButton), c.units);
        EXPECT_EQ(Shown(*menu->sectionsButton), c.sections);
    }
}

// The price is the entry for the level being bought: level 1 costs 100 and level 2 costs 250.
// Level 3 lies past the end of 0/100/250 and repeats the last entry, so 1000 falls to 400. Each
// text is read before the click, so it also proves the refresh after the previous purchase.
TEST_F(CastlesUpgradeMenuTest, EachLevelIsChargedAtItsPriceUntilTheMaximum) {
    Open(2, 2);
    for (const char* shown : {"Lv.0 100 on", "Lv.1 250 on", "Lv.2 250 on"}) {
        EXPECT_EQ(Shown(*menu->sectionsButton), shown);
        Click(*menu->sectionsButton);
    }
    EXPECT_EQ(sections->CurrentLevel(), 3);
    EXPECT_EQ(wallet->balance, 400);
    EXPECT_EQ(wallet->log, (std::vector<std::string>{"Spend 100", "Spend 250", "Spend 250"}));
    EXPECT_EQ(Shown(*menu->sectionsButton), "Lv.Max Maxed off") << "refreshed by the rise";

    // A buy at the maximum takes nothing, even asked directly past the disabled button.
    EXPECT_FALSE(menu->TryUpgradeSections());
    EXPECT_EQ(wallet->balance, 400);
    EXPECT_EQ(sections->CurrentLevel(), 3);
    EXPECT_EQ(wallet->log.size(), 3u);
}

// One section has 2 slots and no archers, so only units are on offer. Going from level 1 to 2
// costs 40, and the single log entry shows that the refused section purchase never reached the
// wallet.
TEST_F(CastlesUpgradeMenuTest, OnlyTheOfferedUpgradeCanBeBought) {
    Open(1, 0);
    EXPECT_FALSE(menu->TryUpgradeSections()) << "archers first while slots are free";
    EXPECT_EQ(sections->CurrentLevel(), 0);
    Click(*menu->unitsButton);
    EXPECT_EQ(units->CurrentLevel(), 2);
    EXPECT_EQ(wallet->balance, 960);
    EXPECT_EQ(wallet->log, std::vector<std::string>{"Spend 40"});
}

TEST_F(CastlesUpgradeMenuTest, NotEnoughCoinsChargesNothingAndDisablesTheButton) {
    // Set before Open, because the button's state is first worked out there. 99 is one coin short
    // of the price of 100, and the single coin added later makes exactly 100, which is enough.
    wallet->balance = 99;
    Open(2, 2);
    EXPECT_EQ(Shown(*menu->sectionsButton), "Lv.0 100 off");
    EXPECT_FALSE(menu->TryUpgradeSections());
    EXPECT_EQ(sections->CurrentLevel(), 0);
    EXPECT_EQ(wallet->balance, 99);
    EXPECT_TRUE(wallet->log.empty());

    // Coins arriving enable it.
    wallet->Add(corvane::currencies::Money(castletest::Coin::Instance(), 1), "Reward");
    EXPECT_EQ(Shown(*menu->sectionsButton), "Lv.0 100 on");
}

TEST_F(CastlesUpgradeMenuTest, AFailedRiseGivesTheCoinsBack) {
    // At level 2 the next rise costs 250 and is the last one allowed. The hook reaches level 3
    // during the payment, so the menu's own rise fails after the coins are taken, and 750 must go
    // back to 1000.
    Open(2, 2, 2);
    // Something reacting to the payment takes the upgrade to its maximum first.
    wallet->duringSpend = [this] {
        game::bowhold::CastleSectionsUpgradesSaveData save;
        save.CurrentLevel = 3;
        sections->Deserialize(save, corvane::saves::UtcNow());
    };
    EXPECT_FALSE(menu->TryUpgradeSections());
    EXPECT_EQ(wallet->balance, 1000);
    EXPECT_EQ(wallet->log, (std::vector<std::string>{"Spend 250", "Refund 250"}));
    EXPECT_EQ(sections->CurrentLevel(), 3);
    EXPECT_EQ(Shown(*menu->sectionsButton), "Lv.Max Maxed off");
}

TEST_F(CastlesUpgradeMenuTest, DestroyedItNoLongerListens) {
    Open(2, 2);
    // Taken while the menu is alive, since the pointer to it is dead after Destroy; the button
    // belongs to another object and stays.
    UpgradeButton& button = *menu->sectionsButton;
    world.Destroy(menu);
    Frame();
    std::optional<game::bowhold::LevelsUpgradeInfo> info;
    // Raises the level and then the balance without the menu, so a subscription left behind would
    // be called on a destroyed object. A menu still listening to the click would charge 250 for
    // level 2 and leave 751.
    ASSERT_TRUE(sections->TryUpgrade(1, info));
    wallet->Add(corvane::currencies::Money(castletest::Coin::Instance(), 1), "Reward");
    Click(button);
    EXPECT_EQ(wallet->balance, 1001) << "a click reaches no menu";
}

}  // namespace
