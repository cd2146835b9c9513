#include <gtest/gtest.h>

#include <memory>

#include "engine/di/SignalBus.h"
#include "game/ProgramTest.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

// A special arrow loaded by a booster and never shot must not reach the next battle: the
// level's preparation puts the arrows back to default.
class ArrowTypeResetTest : public gametest::ProgramTest {};

TEST_F(ArrowTypeResetTest, ARestartedLevelShootsDefaultArrowsAgain) {
    PressThroughLevelWindows();
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Container& c = *host_->AppContainer();
    auto bus = c.Resolve<engine::SignalBus>();
    int battles = 0;
    engine::Subscription counting = bus->Subscribe<game::bowhold::PreviewEnded>(
        [&](const game::bowhold::PreviewEnded&) { ++battles; });
    ASSERT_TRUE(host_->RunUntil([&] { return battles == 1; }, 1800));

    auto arrows = c.Resolve<game::bowhold::IArrowsTypeProvider>();
    arrows->SetArrowType(game::bowhold::ArrowType::Fire);
    bus->FireWithInterfaces(game::levelbased::LevelRestarting{});
    ASSERT_TRUE(host_->RunUntil([&] { return battles == 2; }, 1800));
    EXPECT_EQ(arrows->CurrentArrowType(), game::bowhold::ArrowType::Default);
}

}  // namespace
