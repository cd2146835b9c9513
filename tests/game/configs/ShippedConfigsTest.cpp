/*
 * Starts the real game host on the shipped assets and waits until the game scene is loaded, then
 * inspects the result. The log captured during start-up must hold no error, and the config objects
 * resolved from the app container must hold usable values that agree with each other. The fixture
 * gives the host a manual clock and an empty data folder of its own, so saved data from another
 * run cannot influence the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "app/GameHost.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "game/configs/BoosterConfigs.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/configs/ShopsConfigs.h"

namespace {

using namespace game::configs;

/// The real start-up over the shipped assets fills every config class from the shipped texts.
class ShippedConfigsTest : public ::testing::Test {
protected:
    // The asset root and the emptied data folder have to be ready before the host is created. The
    // folder is cleared first because process ids are reused and an aborted run may have left one
    // behind.
    ShippedConfigsTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        app::HostOptions options;
        options.manualClock = true;
        options.dataFolder = data_.string();
        host_ = std::make_unique<app::GameHost>(options);
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a constructor.
        EXPECT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    }
    ~ShippedConfigsTest() override {
        // The host goes first, so the folder it was given outlives it.
        host_.reset();
        std::filesystem::remove_all(data_);
    }
    template <typename T>
    std::shared_ptr<T> Get() {
        return host_->AppContainer()->Resolve<T>();
    }

    // Declared before the host, so the capture is open when the constructor body starts the game
    // and is closed only after the host is gone.
    engine::ScopedLogCapture log_;
    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path data_ =
        std::filesystem::temp_directory_path() / ("bowhold-shipped-" + std::to_string(::getpid()));
    std::unique_ptr<app::GameHost> host_;
};

TEST_F(ShippedConfigsTest, EveryConfigClassIsFilledWithoutErrors) {
    for (const auto& entry : log_.Sink().Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;

    auto levels = Get<LevelBasedConfigs>();
    EXPECT_EQ(levels->LevelsOrder.TutorialLevelsOrder.size(), 3u);
    EXPECT_GE(levels->LevelsOrder.MainLevelsOrder.size(), 20u);
    std::set<std::string> ids;
    // insert reports false for an id already in the set, which exposes duplicates while collecting
    // the ids that the order lists are checked against next.
    for (const auto& config : levels->LevelConfigs)
        EXPECT_TRUE(ids.insert(config.LevelId).second) << "duplicate " << config.LevelId;
    for (const auto* list :
         {&levels->LevelsOrder.TutorialLevelsOrder, &levels->LevelsOrder.MainLevelsOrder}) {
        for (const auto& id : *list)
            EXPECT_EQ(ids.count(id), 1u) << id;
    }
    EXPECT_GT(levels->LevelSettings.LevelCompleteDelay, 0.0f);
    EXPECT_GT(levels->ReviveConfig.Duration, 0.0f);

    auto boosters = Get<BoosterConfigs>();
    auto shop = Get<ShopsConfigs>();
    ASSERT_EQ(shop->ShopConfig.Groups.size(), 1u);
    // The position of a name in the list is taken as its enum value: the third name has distance 2
    // and becomes type 2. The names must therefore stay in the enum's order, starting at 0.
    for (std::string_view name : BoosterTypeNames()) {
        auto type = static_cast<BoosterType>(
            std::find(BoosterTypeNames().begin(), BoosterTypeNames().end(), name) -
            BoosterTypeNames().begin());
        // A type without a setting makes Get throw, which fails the test as well, so this demands
        // an entry for each named booster and not only a positive price.
        EXPECT_GT(boosters->BoosterConfig.Get(type).Price, 0) << name;
        const auto& items = shop->ShopConfig.Groups[0].Items;
        EXPECT_NE(std::find(items.begin(), items.end(), name), items.end()) << name;
    }
    EXPECT_GT(Get<CoinRewardConfig>()->Coins.PerCompletedLevel, 0);
    EXPECT_GT(Get<corvane::configs::WalletConfig>()->Defaults.Currencies["Coin"], 0);
    EXPECT_EQ(Get<corvane::configs::InterstitialConfig>()->General.LevelToShowAd, 5);
}

}  // namespace
