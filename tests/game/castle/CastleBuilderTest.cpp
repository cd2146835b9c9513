/*
 * Checks how a builder turns the saved upgrade levels into a standing castle and keeps that castle
 * in step with later upgrades. The fixture resolves the two upgraders from the container and the
 * tests raise levels through them, so the builder reacts to the upgrade and is never told
 * directly. InitCastle has to come first: it builds at full size, while parts bought afterwards
 * start at scale zero and grow over the following frames. Other tests cover the moved shooting
 * line, archers waiting for room and a builder that has been destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "game/bowhold/castle/CastleBuilder.h"
#include "game/castle/CastleFixture.h"

namespace {

using game::bowhold::Castle;
using game::bowhold::CastleBuilder;
using game::bowhold::CastleSectionsUpgrader;
using game::bowhold::CastleUnitsUpgrader;
using game::bowhold::LevelsUpgradeInfo;

/// A builder in a level whose shooting line runs from x = 10 to 30; the castle is built under
/// a parent at x = 6, so its front face (the first section's) stands at x = 6. Upgrades grow
/// sections over 0.2 s and archers over 0.1 s.
class CastleBuilderTest : public castletest::CastleTest {
protected:
    CastleBuilderTest() {
        // The durations and the curve are set before the instance is bound. The linear curve makes
        // the scale follow elapsed time, so a partly grown section is easy to tell from a finished
        // one.
        animations->partAppearDuration = 0.2f;
        animations->unitAppearDuration = 0.1f;
        animations->partAppearCurve = engine::AnimationCurve::Linear01();
        container.Bind<game::bowhold::CastleBuildingAnimations>().FromInstance(animations);
        // The bindings have to be in place before Build, and the upgraders can be resolved only
        // after it.
        container.Build();
        sections = container.Resolve<CastleSectionsUpgrader>();
        units = container.Resolve<CastleUnitsUpgrader>();
        level = world.CreateObject("Level");
        engine::Transform& root = level->GetTransform();
        parent = world.CreateObject("CastleSite", &root);
        parent->GetTransform().SetLocalPosition({6.0f, 0.0f, 0.0f});
        closest = world.CreateObject("Closest", &root);
        closest->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        farthest = world.CreateObject("Farthest", &root);
        farthest->GetTransform().SetLocalPosition({30.0f, 0.0f, 0.0f});
        builder = container.InstantiateComponent<CastleBuilder>(*level);
        // The scene references are filled in by hand after the component is made, so they must be
        // set before a test calls InitCastle.
        builder->castleParent = &parent->GetTransform();
        builder->castleBuilderAnimator =
            container.InstantiateComponent<game::bowhold::CastleBuilderAnimator>(*level);
        builder->closestShootingPoint = &closest->GetTransform();
        builder->farthestShootingPoint = &farthest->GetTransform();
    }

    /// Puts the upgraders at these levels as a loaded save would.
    void LoadLevels(int sectionsLevel, int unitsLevel) {
        LoadUpgradeLevels(sectionsLevel, unitsLevel);
    }

    template <typename Upgrader>
    static void Upgrade(Upgrader& upgrader) {
        std::optional<LevelsUpgradeInfo> info;
        // The fatal assertion leaves only this helper, not the calling test, which would go on and
        // fail at its own checks of the castle.
        ASSERT_TRUE(upgrader.TryUpgrade(1, info));
    }

    std::shared_ptr<game::bowhold::CastleBuildingAnimations> animations =
        std::make_shared<game::bowhold::CastleBuildingAnimations>();
    std::shared_ptr<CastleSectionsUpgrader> sections;
    std::shared_ptr<CastleUnitsUpgrader> units;
    engine::GameObject* level = nullptr;
    engine::GameObject* parent = nullptr;
    engine::GameObject* closest = nullptr;
    engine::GameObject* farthest = nullptr;
    CastleBuilder* builder = nullptr;
};

TEST_F(CastleBuilderTest, TheCastleIsBuiltToTheUpgradeLevels) {
    struct Case {
        int sectionsLevel;
        int unitsLevel;
        int sections;
        int archers;
        int health;
    };
    // Sections 2 + level (placeholders: 4), archers 2 × units level (slots 2, 0, 4, 2).
    const Case cases[] = {
        {0, 1, 2, 2, 250},
        {1, 2, 3, 4, 300},
        {1, 5, 3, 6, 300},
        {3, 3, 4, 6, 400},
    };
    // Both amounts are capped by the room there is. Levels {1, 5} give 2 + 1 = 3 sections with 2 +
    // 0 + 4 = 6 slots, so 6 of the 10 archers bought appear. Levels {3, 3} ask for 5 sections but
    // get the 4 that have placeholders, and their 8 slots hold all 6 archers.
    for (const Case& c : cases) {
        SCOPED_TRACE("sections level " + std::to_string(c.sectionsLevel) + ", units level " +
                     std::to_string(c.unitsLevel));
        // A builder builds only once, so each row needs a new one. The levels are loaded before
        // InitCastle, which reads them as it builds.
        CastleBuilder* fresh = container.InstantiateComponent<CastleBuilder>(*level);
        fresh->castleParent = &parent->GetTransform();
        LoadLevels(c.sectionsLevel, c.unitsLevel);
        Castle& castle = fresh->InitCastle();
        EXPECT_EQ(fresh->CastleInstance(), &castle);
        EXPECT_EQ(castle.GetTransform().GetParent(), &parent->GetTransform());
        EXPECT_EQ(castle.InstalledSectionsAmount(), c.sections);
        EXPECT_EQ(castle.SpawnedUnitsAmount(), c.archers);
        EXPECT_EQ(castle.Defence->damageHandler->MaxHealth(), c.health);
        EXPECT_EQ(castle.Defence->damageHandler->CurrentHealth(), c.health);
        // Built at once: nothing grows in.
        EXPECT_EQ(castle.Sections().back()->GetTransform().LocalScale(), engine::Vec3(1.0f));
    }
}

TEST_F(CastleBuilderTest, TheShootingLineStartsAtTheCastlesFrontKeepingItsLength) {
    builder->InitCastle();
    // The line moves by -4 as a whole: its start goes from x = 10 to the castle front at 6, its
    // end from 30 to 26, and the length stays 20.
    EXPECT_EQ(closest->GetTransform().Position(), engine::Vec3(6.0f, 0.0f, 0.0f));
    EXPECT_EQ(farthest->GetTransform().Position(), engine::Vec3(26.0f, 0.0f, 0.0f));
}

TEST_F(CastleBuilderTest, BoughtArchersWithoutRoomArriveWithTheNextSection) {
    Castle& castle = builder->InitCastle();  // slots 2 + 0, both taken
    Upgrade(*units);
    // Units level 2 pays for 4 archers, but the two sections offer 2 slots, so the other two are
    // owed.
    EXPECT_EQ(castle.SpawnedUnitsAmount(), 2);
    EXPECT_EQ(castle.UnitsCapacity(), 0);

    Upgrade(*sections);
    ASSERT_EQ(castle.InstalledSectionsAmount(), 3);
    EXPECT_EQ(castle.SpawnedUnitsAmount(), 4);
    // UnitsCapacity counts free slots, not all slots: the third section adds 4, the two owed
    // archers take 2 of them, and 2 remain.
    EXPECT_EQ(castle.UnitsCapacity(), 2);
    // Health stays until the next level's castle is built.
    EXPECT_EQ(castle.Defence->damageHandler->MaxHealth(), 250);
}

TEST_F(CastleBuilderTest, UpgradesWhileTheCastleStandsGrowTheNewPartsIn) {
    Castle& castle = builder->InitCastle();
    Upgrade(*sections);
    engine::Transform& section = castle.Sections().back()->GetTransform();
    // The section is bought first because the two starting sections are full; without it no new
    // archer would appear and `archer` would be an old one at full size.
    Upgrade(*units);
    engine::Transform& archer = castle.RangeUnitsDetachment->Units.back()->GetTransform();
    EXPECT_EQ(section.LocalScale(), engine::Vec3(0.0f));
    EXPECT_EQ(archer.LocalScale(), engine::Vec3(0.0f));

    // With frames of 0.02 s, three frames are 0.06 s of the section's 0.2 s, so it is caught
    // partly grown. Twelve more make 0.3 s, past the end of both growths.
    Frames(3);
    EXPECT_GT(section.LocalScale().x, 0.0f);
    EXPECT_LT(section.LocalScale().x, 1.0f);
    Frames(12);
    EXPECT_EQ(section.LocalScale(), engine::Vec3(1.0f));
    EXPECT_EQ(archer.LocalScale(), engine::Vec3(1.0f));
}

TEST_F(CastleBuilderTest, AGoneBuilderNoLongerFollowsTheUpgradesAndBuildsOnce) {
    Castle& castle = builder->InitCastle();
    EXPECT_THROW(builder->InitCastle(), std::logic_error);
    // Only the component is destroyed. The level object and the castle under its site stay, so
    // `castle` can still be read below.
    world.Destroy(builder);
    Frame();
    Upgrade(*sections);
    Upgrade(*units);
    EXPECT_EQ(castle.InstalledSectionsAmount(), 2);
    EXPECT_EQ(castle.SpawnedUnitsAmount(), 2);
}

}  // namespace
