/*
 * Checks the wallet's on-screen parts: a counter that runs towards the balance, a price label
 * coloured by what the wallet can pay, and the lookup of currency icons. Balance changes go
 * through a real wallet and its bus, and frames of 0.02 s move the counter on. Counters are set up
 * only when the held game start is released, so their tests call StartGame before expecting a
 * number. The money factory, resource root and icon registry are shared beyond one test and are
 * put back or cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Text.h"
#include "framework/corvane/core/IGameStartedAwaiter.h"
#include "framework/corvane/currencies/MoneyExt.h"
#include "framework/corvane/ui/Icons.h"
#include "framework/corvane/wallet/CurrencyIndicator.h"
#include "framework/corvane/wallet/PriceIndicator.h"
#include "framework/corvane/wallet/WalletIcons.h"
#include "framework/wallet/WalletFixture.h"

namespace {

using namespace wallettest;

/// Holds actions until `StartGame`, then runs them and every later one at once.
class HeldGameStart : public corvane::core::IGameStartedAwaiter {
public:
    void ExecuteAfterGameStarted(std::function<void()> action) override {
        if (started_)
            action();
        else
            held_.push_back(std::move(action));
    }
    // The flag is set before the actions run, so one that asks for another gets it run at once.
    // The list is emptied before the loop, so nothing can change it while it is walked.
    void StartGame() {
        started_ = true;
        for (auto& action : std::exchange(held_, {}))
            action();
    }

private:
    bool started_ = false;
    std::vector<std::function<void()>> held_;
};

/// A component with a price set by the test.
struct PricedItem : engine::Component, corvane::currencies::IHasPrice {
    Money price{WalletCoin::Instance(), 0};
    Money Price() const override { return price; }
};

/// Indicators on a manual engine over a hand-wired wallet whose factory is the published one.
class IndicatorsTest : public enginetest::ManualEngineTest {
protected:
    // The published factory is remembered before this fixture's own takes its place.
    IndicatorsTest() : previousFactory(MoneyExt::Published()) {
        MoneyExt::SetFactory(parts.factory.get());
    }
    // The destructor body runs while parts is still alive, so the published pointer never refers
    // to a destroyed factory.
    ~IndicatorsTest() override { MoneyExt::SetFactory(previousFactory); }

    engine::Text& Indicator(const std::string& currencyName) {
        engine::GameObject* object = world.CreateObject("WalletIndicator");
        auto* label = object->AddComponent<engine::Text>();
        // The dash marks a label that no indicator has written to yet; tests look for it to prove
        // that set-up did not happen.
        label->SetText("-");
        auto* indicator = object->AddComponent<CurrencyIndicator>();
        indicator->Inject(parts.bus, parts.wallet, gameStart);
        indicator->currencyName = currencyName;
        indicator->counter = label;
        return *label;
    }
    // Gives the running number itself, which the label shows only in rounded, compact form.
    static double Shown(const engine::Text& label) {
        return label.GetGameObject().GetComponent<CurrencyIndicator>()->Value();
    }
    /// Credits or debits coins so that the balance becomes `balance`.
    void SetCoins(double balance) {
        const double now = parts.Balance(WalletCoin::Instance());
        if (balance >= now)
            parts.wallet->Add(parts.Coins(balance - now), "test");
        else
            ASSERT_TRUE(parts.wallet->TrySpend(parts.Coins(now - balance), "test"));
    }
    /// Frames of 0.02 s covering `seconds`.
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }

    WalletParts parts;
    std::shared_ptr<HeldGameStart> gameStart = std::make_shared<HeldGameStart>();
    const MoneyFactory* previousFactory;
};

TEST_F(IndicatorsTest, SetUpWaitsForTheGameThenCountsOutCubicToTheBalance) {
    SetCoins(1234);
    engine::Text& label = Indicator("Coin");
    Run(0.5);
    // Changed while set-up is still held back, so the count must aim at 1300, the balance at the
    // start of the game, and not at 1234.
    SetCoins(1300);
    EXPECT_EQ(label.GetText(), "-") << "nothing before the game has started";

    gameStart->StartGame();
    Run(0.1);
    // Out-cubic at half time: 1 - 0.5^3 of the way.
    EXPECT_NEAR(Shown(label), 1300 * 0.875, 0.01);
    // The number is 1137.5 at this point, which is shown as 1.14k.
    EXPECT_EQ(label.GetText(), "1.14k");
    Run(0.1);
    EXPECT_EQ(label.GetText(), "1.30k");
    EXPECT_EQ(Shown(label), 1300);
}

TEST_F(IndicatorsTest, ANewBalanceCountsOnFromTheNumberOnDisplayAndOtherCurrenciesAreIgnored) {
    engine::Text& label = Indicator("Coin");
    gameStart->StartGame();
    Run(0.3);
    EXPECT_EQ(label.GetText(), "0");

    SetCoins(1000);
    // Half of the 0.2 s count: 1000 * 0.875 = 875.
    Run(0.1);
    ASSERT_NEAR(Shown(label), 875, 0.01);
    SetCoins(2000);
    // Gems are added in the middle of the coin count; if they were taken for coins, the number
    // below would be off.
    parts.wallet->Add(parts.Gems(50), "test");
    Run(0.1);
    // The new count covers the 1125 still missing from 875, so at half time it has reached about
    // 1859.4. A restart from 0 or from 1000 would give another number.
    EXPECT_NEAR(Shown(label), 875 + (2000 - 875) * 0.875, 0.01);
    Run(0.1);
    EXPECT_EQ(label.GetText(), "2.00k");
}

TEST_F(IndicatorsTest, CounterShowsTheCompactFormOfTheBalance) {
    engine::Text& label = Indicator("Coin");
    gameStart->StartGame();
    struct Case {
        // The switch to M comes before a full million: 999499 still rounds to 999.50k, but 999500
        // is already shown as 1.00M. The last case goes down from 1500000 to 12, so counting
        // downwards is covered too.
        double balance;
        const char* text;
    } cases[] = {{7, "7"},           {999, "999"},        {1000, "1.00k"},
                 {1234, "1.23k"},    {999499, "999.50k"}, {999500, "1.00M"},
                 {1500000, "1.50M"}, {12, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        SetCoins(c.balance);
        Run(0.3);
        EXPECT_EQ(label.GetText(), c.text);
    }
}

TEST_F(IndicatorsTest, AnIndicatorGoneBeforeTheGameStartsIsNeverSetUp) {
    engine::Text& gone = Indicator("Coin");
    Frame();
    world.Destroy(&gone.GetGameObject());
    // A frame passes after Destroy so that the object is really gone while its set-up action is
    // still held.
    Frame();
    gameStart->StartGame();  // a set-up of the freed indicator would be seen by ASan
    SetCoins(10);
    Run(0.3);
    EXPECT_TRUE(log.Sink().Entries().empty());
}

TEST_F(IndicatorsTest, AnUnknownCurrencyFailsItsOwnIndicatorOnly) {
    // Ruby is made first and so its held action runs first; its failure must not keep the coin's
    // from running.
    engine::Text& ruby = Indicator("Ruby");
    engine::Text& coin = Indicator("Coin");
    SetCoins(40);
    Frame();
    gameStart->StartGame();
    Run(0.3);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "No such currency found"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "WalletIndicator"));
    EXPECT_EQ(ruby.GetText(), "-");
    EXPECT_EQ(coin.GetText(), "40");
    log.Sink().Clear();
}

TEST_F(IndicatorsTest, PriceIsGreenWhileAffordableAndRedOtherwise) {
    engine::GameObject* object = world.CreateObject("Price");
    auto* item = object->AddComponent<PricedItem>();
    auto* text = object->AddComponent<engine::Text>();
    auto* indicator = object->AddComponent<PriceIndicator>();
    indicator->Inject(parts.wallet);
    indicator->text = text;
    SetCoins(100);
    struct Case {
        double price;
        const char* text;
        engine::Vec4 colour;
    } cases[] = {{50, "50$", PriceIndicator::Affordable},
                 {100, "100$", PriceIndicator::Affordable},
                 {101, "101$", PriceIndicator::TooExpensive},
                 {1500, "1.50k$", PriceIndicator::TooExpensive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // The price is changed on the component alone, with no call to the indicator, so the next
        // frame has to read it afresh.
        item->price = parts.Coins(c.price);
        Frame();
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(text->GetColor(), c.colour);
    }
    // The price is still 1500 from the last case; only the balance changes, and the colour turns
    // back.
    SetCoins(2000);
    Frame();
    EXPECT_EQ(text->GetColor(), PriceIndicator::Affordable) << "follows the balance every frame";
}

TEST_F(IndicatorsTest, PriceIndicatorWithoutAPriceSaysSoAndLeavesItsLabel) {
    engine::GameObject* object = world.CreateObject("Unpriced");
    auto* text = object->AddComponent<engine::Text>();
    text->SetText("?");
    auto* indicator = object->AddComponent<PriceIndicator>();
    indicator->Inject(parts.wallet);
    indicator->text = text;
    // Several frames run, so the label is shown to stay untouched after the first failure too.
    Frames(3);
    EXPECT_EQ(text->GetText(), "?");
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "'Unpriced'"));
    log.Sink().Clear();
}

TEST(WalletIconsTest, TheFirstEntryOfACurrencyGivesItsIconAndNoneIsInvented) {
    WalletIcons icons;
    // Coin is listed twice to show that the earlier entry wins, and Gem stands first to show that
    // position alone does not decide.
    icons.icons = {{"Gem", "Ui/Icons/Gem"}, {"Coin", "Ui/Icons/Coin"}, {"Coin", "Ui/Icons/Old"}};
    EXPECT_EQ(icons.IconByType(WalletCoin::Instance()), "Ui/Icons/Coin");
    // Removes both coin entries and leaves only Gem. The lookup must now throw an error naming the
    // coin and not fall back on the icon that is left.
    icons.icons.erase(icons.icons.begin() + 1, icons.icons.end());
    try {
        icons.IconByType(WalletCoin::Instance());
        FAIL() << "no icon for the coin";
    } catch (const WalletIconError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Coin\""), std::string::npos);
    }
}

TEST(WalletIconsTest, ShippedIconsGiveTheCoinASprite) {
    const std::string previousRoot = engine::Resources::Root();
    // The root must point at the assets before the icons are registered and the sprite is loaded
    // by its path.
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    corvane::ui::Icons::Register<WalletIcons>();
    const std::string& sprite =
        corvane::ui::Icons::Get<WalletIcons>()->IconByType(WalletCoin::Instance());
    auto bitmap = engine::Bitmap::LoadSprite(sprite);
    EXPECT_EQ(bitmap->width, bitmap->height);
    EXPECT_GE(bitmap->width, 32);
    // The registry and the root outlast this test, so both are reset for the tests that follow.
    corvane::ui::Icons::Clear();
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
