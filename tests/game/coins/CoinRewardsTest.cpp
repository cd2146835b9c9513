/*
 * Tests the coin rewards service by service: kills and level rewards go into the backpack, a
 * command empties it into the wallet, and labels show the amount. The fixture sets its own prices
 * and level rewards, so expected sums can be worked out by hand. Run and ShiftToWallet execute
 * commands that have to finish within the call, as no frame is advanced for them. The last test
 * checks the label formatter alone, without a world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bowhold/coins/CoinCommands.h"
#include "game/bowhold/coins/LabelFormat.h"
#include "game/bowhold/coins/LevelCoinsIndicator.h"
#include "game/coins/CoinsFixture.h"

namespace {

using game::bowhold::AddBasicCompletedLevelCoinsCommand;
using game::bowhold::AddBasicFailedLevelCoinsCommand;
using game::bowhold::ShiftBackpackContentToWalletCommand;
using game::configs::LevelConfig;

class CoinRewardsTest : public coinstest::CoinsTest {
protected:
    CoinRewardsTest() {
        config->Coins.UnitCosts = {{"Raider", 2}, {"Straggler", 0}};
        config->Coins.PerCompletedLevel = 100;
        config->Coins.PerFailedLevel = 5;
    }

    // Works for commands whose constructor takes the backpack, level provider, config and factory
    // in this order. A failed ASSERT leaves only this helper, not the calling test.
    template <typename C>
    void Run(std::shared_ptr<game::levelbased::ILevelProvider> levelProvider) {
        auto command = std::make_shared<C>(backpack, levelProvider, config, factory);
        engine::Task<void> task = command->Execute();
        ASSERT_TRUE(task.IsDone());
        task.Result();
    }
    void ShiftToWallet() {
        auto command = std::make_shared<ShiftBackpackContentToWalletCommand>(backpack);
        ASSERT_TRUE(command->Execute().IsDone());
    }

    /// A label with `format` and a level coins component of type `T` reading it.
    template <typename T>
    engine::Text& Label(const std::string& format) {
        engine::GameObject* object = world.CreateObject("LevelCoins");
        auto* text = object->AddComponent<engine::Text>();
        text->SetText(format);
        auto* indicator = object->AddComponent<T>();
        // The counter also needs the backpack, whose updates it follows, while the plain indicator
        // takes the provider alone; if constexpr keeps the unfitting Inject call from being
        // compiled.
        if constexpr (std::is_same_v<T, game::bowhold::LevelCoinsCounter>)
            indicator->Inject(coinsProvider, backpack);
        else
            indicator->Inject(coinsProvider);
        indicator->coinsText = text;
        return *text;
    }

    // The quotes are part of the search, so a type name is not matched inside a longer one.
    int WarningsNaming(const std::string& unitType) {
        int count = 0;
        for (const auto& entry : log.Sink().Entries()) {
            if (entry.level == engine::LogLevel::Warning &&
                entry.message.find("'" + unitType + "'") != std::string::npos)
                ++count;
        }
        return count;
    }
};

TEST_F(CoinRewardsTest, BaseRewardIsTheLevelsOwnUnlessItIsZero) {
    struct Case {
        bool completed;
        int levelCoins;
        double expected;
    } cases[] = {{true, 0, 100}, {true, 25, 25}, {false, 0, 5}, {false, 25, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.completed ? "completed" : "failed") + " level's own " +
                     std::to_string(c.levelCoins));
        LevelConfig level;
        (c.completed ? level.BasicCompletedCoins : level.BasicFailedCoins) = c.levelCoins;
        // The other outcome's value must not leak in.
        (c.completed ? level.BasicFailedCoins : level.BasicCompletedCoins) = 999;
        auto levels = std::make_shared<coinstest::NumberedLevels>(std::vector{level});
        // The backpack is shared by all four cases; without emptying it the second would read 100
        // + 25 = 125 instead of 25.
        backpack->Refresh(false);
        if (c.completed)
            Run<AddBasicCompletedLevelCoinsCommand>(levels);
        else
            Run<AddBasicFailedLevelCoinsCommand>(levels);
        EXPECT_EQ(BackpackCoins(), c.expected);
    }
}

TEST_F(CoinRewardsTest, RewardingWithoutACurrentLevelFailsAndBooksNothing) {
    struct NoLevel : coinstest::NumberedLevels {
        // One config is needed even here: the base constructor moves to level 1, and with an empty
        // list that lookup would throw.
        NoLevel() : NumberedLevels({LevelConfig{}}) {}
        std::shared_ptr<game::levelbased::Level> CurrentLevel() const override { return nullptr; }
    };
    auto command = std::make_shared<AddBasicCompletedLevelCoinsCommand>(
        backpack, std::make_shared<NoLevel>(), config, factory);
    // The exception has to come out of Execute itself, not out of the returned task.
    EXPECT_THROW(static_cast<void>(command->Execute()), std::runtime_error);
    EXPECT_TRUE(updates.empty());
}

TEST_F(CoinRewardsTest, EveryKillAddsItsCostAndRaisesTheUpdateEvenWhenItIsFree) {
    Kill("Raider");
    Kill("Straggler");
    Kill("Raider");
    EXPECT_EQ(BackpackCoins(), 4);
    // Each entry is the running total after a kill; the free Straggler repeats the 2 but still
    // raises an update.
    EXPECT_EQ(updates, (std::vector<double>{2, 2, 4}));
}

TEST_F(CoinRewardsTest, KillOfAnUnpricedTypeEarnsNothingAndWarnsOncePerType) {
    for (const char* type : {"Ghost", "Ghost", "Wraith", "Raider", "Ghost"})
        Kill(type);
    EXPECT_EQ(BackpackCoins(), 2) << "the priced kill still counts";
    EXPECT_EQ(updates.size(), 5u) << "every kill is heard";
    EXPECT_EQ(WarningsNaming("Ghost"), 1);
    EXPECT_EQ(WarningsNaming("Wraith"), 1);
    EXPECT_EQ(WarningsNaming("Raider"), 0);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "coin_rewards"));
}

TEST_F(CoinRewardsTest, FailedLevelShowsKillsPlusRewardAndPaysThemOutOnLeaving) {
    auto levels = std::make_shared<coinstest::NumberedLevels>(std::vector{LevelConfig{}});
    for (int i = 0; i < 3; ++i)
        Kill("Raider");
    // Three kills at 2 coins plus the failed reward of 5 make 11; the level sets no reward of its
    // own, so PerFailedLevel applies.
    Run<AddBasicFailedLevelCoinsCommand>(levels);
    engine::Text& result = Label<game::bowhold::LevelCoinsIndicator>("+{0}");
    Frame();
    EXPECT_EQ(result.GetText(), "+11");

    ShiftToWallet();
    EXPECT_EQ(wallet->balances["Coin"], 11);
    EXPECT_EQ(wallet->infos, (std::vector<std::string>{"Backpack"}));
    EXPECT_TRUE(backpack->GetContent().empty());
    Frame();
    EXPECT_EQ(result.GetText(), "+11") << "written once, before the first frame";
}

TEST_F(CoinRewardsTest, CounterFollowsTheBackpackUntilItIsDestroyed) {
    engine::Text& hud = Label<game::bowhold::LevelCoinsCounter>("{0}");
    Frame();
    EXPECT_EQ(hud.GetText(), "0");
    Kill("Raider");
    // No frame runs between the kill and this check, so the label has to change within the
    // backpack's update.
    EXPECT_EQ(hud.GetText(), "2");
    ShiftToWallet();
    EXPECT_EQ(hud.GetText(), "0") << "emptied into the wallet";

    world.Destroy(&hud.GetGameObject());
    // Lets the destruction take effect before the next kill. From here on hud refers to a freed
    // object, so the last check reads the backpack.
    Frame();
    Kill("Raider");  // a listener left behind would write into the freed label
    EXPECT_EQ(BackpackCoins(), 2);
}

TEST_F(CoinRewardsTest, MalformedFormatLeavesTheAuthoredTextAndSaysWhy) {
    engine::Text& label = Label<game::bowhold::LevelCoinsIndicator>("Coins: {1}");
    Frame();
    EXPECT_EQ(label.GetText(), "Coins: {1}");
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "\"Coins: {1}\""));
    log.Sink().Clear();
}

TEST(LabelFormatTest, FillsEveryPlaceholderAndRefusesOtherBraces) {
    // Doubled braces stand for literal ones: in the fourth case the outer pairs become { and },
    // and the inner {0} becomes 7. A text without placeholders passes unchanged, while an unpaired
    // brace, another index, a space or a format suffix is refused.
    struct Case {
        const char* format;
        const char* text;  // null: refused
    } cases[] = {
        {"{0}", "7"},
        {"+{0} coins", "+7 coins"},
        {"{0} / {0}", "7 / 7"},
        {"{{{0}}}", "{7}"},
        {"no number", "no number"},
        {"", ""},
        {"{1}", nullptr},
        {"{0", nullptr},
        {"}", nullptr},
        {"{ 0}", nullptr},
        {"{0:N0}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        if (c.text != nullptr)
            EXPECT_EQ(game::bowhold::FormatLabel(c.format, "7"), c.text);
        else
            EXPECT_THROW(game::bowhold::FormatLabel(c.format, "7"),
                         game::bowhold::LabelFormatError);
    }
}

}  // namespace
