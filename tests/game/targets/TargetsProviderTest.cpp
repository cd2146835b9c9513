/*
 * Checks how the provider picks the closest target among the sides in a mask, and how its lists
 * change when targets are added, removed or destroyed. The targets stay owned by the tests or the
 * world and the provider is handed references, so results are compared by address. Most tests use
 * plain targets at fixed positions; the last one uses scene components to cover a target whose
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "game/bowhold/targets/AttackTarget.h"
#include "game/bowhold/targets/TargetsProvider.h"

namespace {

using engine::Vec3;
using game::bowhold::AttackTarget;
using game::bowhold::IAttackTarget;
using game::bowhold::TargetOwner;
using game::bowhold::TargetsProvider;

struct PlacedTarget {
    TargetOwner owner;
    Vec3 position;
};

struct ClosestCase {
    const char* name;
    std::vector<PlacedTarget> targets;
    TargetOwner mask;
    /// Index into `targets`, or -1 for none.
    int expected;
};

TEST(TargetsProviderTest, ClosestTargetOfTheMaskedSides) {
    const Vec3 probe{0, 0, 0};
    // In the first row both targets are 3 away and Neutral is added first, so the win of Player
    // comes from the order of sides and not from the order of adding. In the third, (1, 1, 1) is
    // about 1.73 away and beats Player at 5, so the order of sides settles ties alone.
    const ClosestCase cases[] = {
        {"a tie across sides goes to the earlier side",
         {{TargetOwner::Neutral, {3, 0, 0}}, {TargetOwner::Player, {0, 0, -3}}},
         TargetOwner::Player | TargetOwner::Neutral,
         1},
        {"a tie within a side goes to the first added",
         {{TargetOwner::Bot, {0, 4, 0}}, {TargetOwner::Bot, {-4, 0, 0}}},
         TargetOwner::All,
         0},
        {"a nearer target of a later side wins",
         {{TargetOwner::Player, {5, 0, 0}}, {TargetOwner::Neutral, {1, 1, 1}}},
         TargetOwner::All,
         1},
        {"sides outside the mask are passed over",
         {{TargetOwner::Bot, {1, 0, 0}}, {TargetOwner::Player, {9, 0, 0}}},
         TargetOwner::Player,
         1},
        {"no target of the masked sides gives none",
         {{TargetOwner::Bot, {1, 0, 0}}},
         TargetOwner::Player | TargetOwner::Neutral,
         -1},
        {"an empty registry gives none", {}, TargetOwner::All, -1},
    };
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.name);
        TargetsProvider provider;
        std::vector<std::unique_ptr<AttackTarget>> targets;
        for (const PlacedTarget& p : c.targets) {
            // Each target has its own allocation, because the provider was given its address and a
            // growing vector would otherwise move it.
            targets.push_back(std::make_unique<AttackTarget>(nullptr, p.owner, p.position));
            provider.Add(*targets.back());
        }
        // The -1 has to be caught before the cast, which would turn it into a huge index.
        IAttackTarget* expected = c.expected < 0 ? nullptr : targets[size_t(c.expected)].get();
        EXPECT_EQ(provider.GetClosestTarget(probe, c.mask), expected);
    }
}

TEST(TargetsProviderTest, RemoveAndInitializeDropTargets) {
    TargetsProvider provider;
    AttackTarget wall(nullptr, TargetOwner::Player, {1, 0, 0});
    // Same side and place as wall, so only the address tells them apart.
    AttackTarget twin(nullptr, TargetOwner::Player, {1, 0, 0});
    provider.Add(wall);
    provider.Add(twin);
    // A repeated Add keeps a second entry, giving wall, twin, wall. Remove takes out the first
    // match and leaves twin, wall, so the tie at distance 1 goes to twin and the size is 2.
    provider.Add(wall);
    provider.Remove(wall);
    EXPECT_EQ(provider.GetClosestTarget({}, TargetOwner::Player), &twin);
    EXPECT_EQ(provider.Targets().at(TargetOwner::Player).size(), 2u);

    provider.Initialize();
    EXPECT_EQ(provider.GetClosestTarget({}, TargetOwner::All), nullptr);
    // Initialize empties the lists but leaves an entry for each of the five owners, so at() keeps
    // working for them.
    ASSERT_EQ(provider.Targets().size(), 5u);
    for (const auto& [owner, list] : provider.Targets())
        EXPECT_TRUE(list.empty());
    // Removing a target that is no longer listed has to pass quietly; the check is that nothing is
    // thrown.
    provider.Remove(twin);
}

TEST(TargetsProviderTest, TargetOfNoSingleSideIsRefusedAndNothingChanges) {
    TargetsProvider provider;
    AttackTarget kept(nullptr, TargetOwner::Bot, {2, 0, 0});
    provider.Add(kept);
    // It is nearer than kept, at 1 against 2, so it would win the query below if the refused Add
    // had stored it anywhere.
    AttackTarget both(nullptr, TargetOwner::Player | TargetOwner::Bot, {1, 0, 0});
    EXPECT_THROW(provider.Add(both), std::invalid_argument);
    EXPECT_EQ(provider.GetClosestTarget({}, TargetOwner::All), &kept);
}

/// A scene target, as units are.
class UnitTarget : public engine::Component, public IAttackTarget {
public:
    talvo::damage::AttackReceiver* AttackReceiver() const override { return nullptr; }
    game::bowhold::TargetOwner TargetOwner() const override { return TargetOwner::Bot; }
    // Read from the transform at each call, so a target that moves is measured where it is now.
    Vec3 Position() const override { return GetTransform().Position(); }
};

class TargetsProviderSceneTest : public enginetest::ManualEngineTest {};

TEST_F(TargetsProviderSceneTest, DestroyedSceneTargetIsNeverChosen) {
    TargetsProvider provider;
    auto* near = world.CreateObject("near")->AddComponent<UnitTarget>();
    auto* far = world.CreateObject("far")->AddComponent<UnitTarget>();
    far->GetTransform().SetPosition({10, 0, 0});
    provider.Add(*near);
    provider.Add(*far);
    EXPECT_EQ(provider.GetClosestTarget({}, TargetOwner::Bot), near);
    world.Destroy(&near->GetGameObject());
    // The frame lets the destruction run its course before the provider is asked again; near must
    // not be dereferenced after it.
    Frame();
    EXPECT_EQ(provider.GetClosestTarget({}, TargetOwner::Bot), far);
    // The destroyed target is gone from the list by now, not merely passed over in the search.
    EXPECT_EQ(provider.Targets().at(TargetOwner::Bot).size(), 1u);
}

}  // namespace
