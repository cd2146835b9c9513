/*
 * Checks that the storage holds the latest settings, or none, and tells listeners after each
 * replacement whether it is now empty. The fixture records those flags, and the test reads the
 * storage from inside a notice to prove the order.
 */
#include "gameplay/talvo/environment/EnvironmentSettingsStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace {

using talvo::environment::EnvironmentSettingsStorage;
using talvo::environment::RenderSettingsSetup;

class EnvironmentSettingsStorageTest : public ::testing::Test {
protected:
    std::shared_ptr<EnvironmentSettingsStorage> storage =
        std::make_shared<EnvironmentSettingsStorage>();
    std::vector<bool> updates;
    // Uses `storage`, so it has to be declared after it.
    engine::Subscription listening =
        storage->OnUpdated.Subscribe([this](bool empty) { updates.push_back(empty); });
};

TEST_F(EnvironmentSettingsStorageTest, ReplacingStoresThenReportsTheNewState) {
    EXPECT_TRUE(storage->IsEmpty());
    EXPECT_EQ(storage->GetSavedSettings(), nullptr);

    auto first = std::make_unique<RenderSettingsSetup>();
    // Taken before the move, which leaves `first` empty.
    const RenderSettingsSetup* stored = first.get();
    engine::Subscription checking =
        storage->OnUpdated.Subscribe([&](bool) { EXPECT_EQ(storage->GetSavedSettings(), stored); });
    storage->ReplaceWithNew(std::move(first));
    EXPECT_FALSE(storage->IsEmpty());

    // The listener captured `stored` by reference, so it must hold the next expected value before
    // the replacement triggers the notice.
    stored = nullptr;
    storage->ReplaceWithNew(nullptr);
    EXPECT_TRUE(storage->IsEmpty());
    EXPECT_EQ(updates, (std::vector<bool>{false, true}));
}

}  // namespace
