#include "gameplay/talvo/environment/EnvironmentSettingsStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EnvironmentFixture.h"
#include "gameplay/talvo/environment/EnvironmentSettingsCommands.h"
#include "gameplay/talvo/environment/RenderSettingsExtensions.h"

namespace {

using engine::RenderEnvironment;
using talvo::environment::EnvironmentSettingsStorage;
using talvo::environment::LoadEnvironmentSettingsCommand;
using talvo::environment::RenderSettingsSetup;
using talvo::environment::SaveEnvironmentSettingsCommand;
using Strings = std::vector<std::string>;

class EnvironmentSettingsStorageTest : public envtest::EnvironmentTest {
protected:
    template <typename C>
    void Run() {
        auto command = std::make_shared<C>(storage);
        engine::Task<void> task = command->Execute();
        ASSERT_TRUE(task.IsDone()) << "finishes synchronously";
    }

    std::shared_ptr<EnvironmentSettingsStorage> storage =
        std::make_shared<EnvironmentSettingsStorage>();
    std::vector<bool> updates;
    engine::Subscription listening =
        storage->OnUpdated.Subscribe([this](bool empty) { updates.push_back(empty); });
};

TEST_F(EnvironmentSettingsStorageTest, ReplacingStoresThenReportsTheNewState) {
    EXPECT_TRUE(storage->IsEmpty());
    EXPECT_EQ(storage->GetSavedSettings(), nullptr);

    auto first = std::make_unique<RenderSettingsSetup>();
    const RenderSettingsSetup* stored = first.get();
    engine::Subscription checking =
        storage->OnUpdated.Subscribe([&](bool) { EXPECT_EQ(storage->GetSavedSettings(), stored); });
    storage->ReplaceWithNew(std::move(first));
    EXPECT_FALSE(storage->IsEmpty());

    stored = nullptr;
    storage->ReplaceWithNew(nullptr);
    EXPECT_TRUE(storage->IsEmpty());
    EXPECT_EQ(updates, (std::vector<bool>{false, true}));
}

TEST_F(EnvironmentSettingsStorageTest, LoadingWithNothingStoredAppliesNothing) {
    RenderEnvironment::Apply(dusk);
    Run<LoadEnvironmentSettingsCommand>();
    EXPECT_EQ(DifferencesFrom(dusk), Strings{});
    EXPECT_TRUE(updates.empty());
}

TEST_F(EnvironmentSettingsStorageTest, LoadingRestoresTheSavedEnvironmentSunIncluded) {
    RenderEnvironment::Apply(day);
    Run<SaveEnvironmentSettingsCommand>();
    EXPECT_EQ(updates, std::vector<bool>{false});
    EXPECT_EQ(storage->GetSavedSettings()->SourceScene, "Game");

    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        RenderEnvironment::Apply(dusk);
        Run<LoadEnvironmentSettingsCommand>();
        EXPECT_EQ(DifferencesFrom(day), Strings{});
    }
}

TEST_F(EnvironmentSettingsStorageTest, ALaterSaveReplacesTheEarlierSnapshot) {
    RenderEnvironment::Apply(day);
    Run<SaveEnvironmentSettingsCommand>();
    RenderEnvironment::Apply(dusk);
    Run<SaveEnvironmentSettingsCommand>();
    RenderEnvironment::Apply(day);

    Run<LoadEnvironmentSettingsCommand>();

    EXPECT_EQ(DifferencesFrom(dusk), Strings{});
    EXPECT_EQ(updates, (std::vector<bool>{false, false}));
}

}  // namespace
