/*
 * Loads the real settings and castle from the assets folder and checks that they agree with each
 * other and with what the code expects of them. CastleWith builds a castle with a given number of
 * sections, and the tests then walk its objects, sections and loose stones. They compare what
 * upgrades can buy with the places and slots available, and check layers, colliders, bounds, unit
 * types and animation curves. The last test casts rays, so it needs a physics world as well as the
 * castle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/Physics.h"
#include "game/bowhold/cameras/CamerasSettings.h"
#include "game/bowhold/cameras/GameCamerasController.h"
#include "game/bowhold/castle/CastleBuildingAnimations.h"
#include "game/bowhold/castle/CastleDamageView.h"
#include "game/bowhold/castle/CastleSectionDamageView.h"
#include "game/bowhold/castle/SectionPart.h"
#include "game/bowhold/installer/Registration.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/bowhold/units/UnitProvider.h"
#include "game/castle/CastleFixture.h"

namespace {

using game::bowhold::Castle;
using game::bowhold::CastleSectionsUpgradeSettings;
using game::bowhold::CastleStructureSettings;
using game::bowhold::CastleUnitsUpgradeSettings;

/// An aim nobody drags.
struct IdleAim : game::bowhold::IPlayerInput {
    // Zero strength and direction amount to no pull at all; the type exists so that the container
    // has something to give whoever asks for the player's input.
    float Strength() const override { return 0.0f; }
    engine::Vec2 Direction() const override { return engine::Vec2(0.0f); }
    void Enable() override {}
    void Disable() override {}
};

/// The shipped castle, settings and upgrades, with archers from the stub factory.
class CastleContentTest : public castletest::CastleTest {
protected:
    CastleContentTest() {
        // The component types are registered before any castle is built from the assets, because
        // the objects in them are made of these components.
        engine::RegisterPhysicsComponents();
        game::bowhold::RegisterBattleComponents();
        container.Bind<game::bowhold::GameCamerasControllerProvider>().AsSingle();
        container.Bind<game::bowhold::CamerasSettings>().AsSingle();
        container.Bind<game::bowhold::IPlayerInput>().To<IdleAim>().AsSingle();
        // The root must be set before the first load. The structure settings are then copied into
        // the object the fixture already holds, so whoever shares that object sees the loaded
        // values; pointing to a new object would leave them with the old ones.
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        *structure = *engine::Resources::LoadSettings<CastleStructureSettings>(
            CastleStructureSettings::Path);
        sections = engine::Resources::LoadSettings<CastleSectionsUpgradeSettings>(
            game::bowhold::CastleSectionsUpgrader::Path);
        units = engine::Resources::LoadSettings<CastleUnitsUpgradeSettings>(
            game::bowhold::CastleUnitsUpgrader::Path);
    }

    static void ForEachObject(engine::GameObject& root,
                              const std::function<void(engine::GameObject&)>& visit) {
        // A parent is visited before its children, and the root itself counts. The visitor must
        // not add or remove children, since the loop is walking them.
        visit(root);
        for (const auto& child : root.Children())
            ForEachObject(*child, visit);
    }

    std::shared_ptr<CastleSectionsUpgradeSettings> sections;
    std::shared_ptr<CastleUnitsUpgradeSettings> units;
};

TEST_F(CastleContentTest, EverySectionBoughtHasAPlaceAndEveryArcherBoughtASlot) {
    // The top level is meaningful as a limit only when the maximum is in use, so the comparisons
    // below depend on these two checks.
    ASSERT_TRUE(sections->UseMaxLevel);
    ASSERT_TRUE(units->UseMaxLevel);
    Castle& full = CastleWith(sections->GetSectionsAmountForLevel(sections->MaxLevel));
    EXPECT_EQ(full.InstalledSectionsAmount(), full.SectionsCapacity());
    // Upgrades that sold more sections than there are places would still fill the castle and pass
    // the check above; comparing the amount sold with the capacity catches them.
    EXPECT_EQ(sections->GetSectionsAmountForLevel(sections->MaxLevel), full.SectionsCapacity());
    EXPECT_EQ(units->GetUnitsAmountForLevel(units->MaxLevel), full.UnitsCapacity());
    EXPECT_EQ(static_cast<int>(structure->orderedCastleSections.size()), full.SectionsCapacity());

    // A new player's archers fit the new player's castle.
    Castle& first = CastleWith(sections->GetSectionsAmountForLevel(sections->BaseLevel));
    // At the start the archers only have to fit, and free slots are fine. At the top level above,
    // the two numbers must match exactly.
    EXPECT_LE(units->GetUnitsAmountForLevel(units->BaseLevel), first.UnitsCapacity());
    EXPECT_EQ(sections->currencyType, units->currencyType);
}

TEST_F(CastleContentTest, SectionsAreStoneBlocksOnTheirOwnLayerWithTheFrontFaceAtTheOrigin) {
    Castle& castle = CastleWith(6);
    // Fills all free slots before the sections are examined, so the capacity of 4 checked for each
    // section below is its number of slots, taken or not.
    castle.SpawnUnits(castle.UnitsCapacity());
    int32_t health = 0;
    for (const auto& section : castle.Sections()) {
        SCOPED_TRACE(section->GetGameObject().GetName());
        health += section->MaxHealth;
        int blocks = 0;
        // Objects without a box collider are passed over, but the walk still goes on to their
        // children, because the return leaves only this one visit.
        ForEachObject(section->GetGameObject(), [&](engine::GameObject& object) {
            if (object.GetComponent<engine::BoxCollider>() == nullptr)
                return;
            ++blocks;
            EXPECT_EQ(object.GetLayer(), 15) << object.GetName();
            EXPECT_NE(object.GetComponent<engine::MeshRenderer>(), nullptr) << object.GetName();
        });
        EXPECT_GE(blocks, 30);
        EXPECT_EQ(section->UnitsCapacity(), 4);
    }
    // The castle's health is the sum of its sections' own values, so a change to one section's
    // MaxHealth changes the whole castle's.
    EXPECT_EQ(castle.Defence->damageHandler->MaxHealth(), health);
    const engine::Bounds bounds = castle.Defence->CurrentBounds();
    // The castle stretches backwards from its origin, from x = 0 to -24, so placing the origin
    // places the front face. The tolerance is wider along x than for the ground level at y = 0.
    EXPECT_NEAR(bounds.Max().x, 0.0f, 0.15f);
    EXPECT_NEAR(bounds.Min().x, -24.0f, 0.15f);
    EXPECT_NEAR(bounds.Min().y, 0.0f, 0.01f);
}

TEST_F(CastleContentTest, ArchersAndDefendersAreShippedUnitTypesAndTheAnimationsLoad) {
    auto provider =
        engine::Resources::LoadSettings<game::bowhold::UnitProvider>("Settings/UnitProvider");
    auto typeExists = [&](const std::string& type) {
        // The provider lists asset paths, not type names, so each path is turned into its type
        // before it is compared.
        for (const std::string& path : provider->units) {
            if (game::bowhold::UnitTypeOf(path) == type)
                return true;
        }
        return false;
    };
    Castle& castle = CastleWith(6);
    ForEachObject(castle.GetGameObject(), [&](engine::GameObject& object) {
        if (auto* placeholder = object.GetComponent<game::bowhold::UnitPlaceholder>())
            EXPECT_TRUE(typeExists(placeholder->unitType)) << placeholder->unitType;
    });
    auto animations = engine::Resources::LoadSettings<game::bowhold::CastleBuildingAnimations>(
        game::bowhold::CastleBuildingAnimations::Path);
    // New parts reach their full size only if the curve ends at 1.
    EXPECT_FLOAT_EQ(animations->partAppearCurve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(animations->unitAppearCurve.Evaluate(1.0f), 1.0f);
}

TEST_F(CastleContentTest, EverySectionHasTwentyToSixtyLooseStonesThatStandStillAndTouchNothing) {
    Castle& castle = CastleWith(6);
    ASSERT_NE(castle.DamageView(), nullptr);
    EXPECT_EQ(castle.DamageView()->castle.Get(), &castle);
    size_t total = 0;
    for (const auto& section : castle.Sections()) {
        SCOPED_TRACE(section->GetGameObject().GetName());
        ASSERT_NE(section->DamageView(), nullptr);
        const auto& parts = section->DamageView()->SectionParts;
        EXPECT_GE(parts.size(), 20u);
        EXPECT_LE(parts.size(), 60u);
        total += parts.size();
        for (const auto& handle : parts) {
            const game::bowhold::SectionPart& part = *handle;
            // These checks are fatal because the lines below follow both handles.
            ASSERT_NE(part.rb.Get(), nullptr) << part.GetGameObject().GetName();
            ASSERT_NE(part.boxCollider.Get(), nullptr) << part.GetGameObject().GetName();
            // A kinematic body is not moved by gravity or contacts, and the disabled collider
            // keeps the stone from touching its neighbours while it is still part of the wall.
            EXPECT_TRUE(part.rb->isKinematic);
            EXPECT_FALSE(part.boxCollider->IsEnabled());
            EXPECT_EQ(part.GetGameObject().GetLayer(), 15);
        }
    }
    // Stricter than the limit per section: six sections of 20 stones would give only 120, so 250
    // asks for about 42 on average.
    EXPECT_GE(total, 250u) << "a full castle sheds a few hundred stones";
}

TEST_F(CastleContentTest, TheSolidBlocksCollideWhereTheyAreDrawn) {
    engine::PhysicsWorld physics(engine);
    Castle& castle = CastleWith(6);
    // A frame passes before the first ray so that the colliders of the new castle can reach the
    // physics world.
    Frame();
    // Straight down onto each section's walkway, between the archers.
    const float heights[] = {7.5f, 6.0f, 8.25f, 6.0f, 8.25f, 9.0f};
    for (size_t i = 0; i < castle.Sections().size(); ++i) {
        const float x = castle.SectionsPlaceholders[i]->Position().x;
        // The ray starts at y = 40 and is 60 long, so it ends at y = -20, well below the ground;
        // the first hit is the top of whatever stands at this x.
        auto hit = physics.Raycast({x, 40.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 60.0f);
        ASSERT_TRUE(hit.has_value()) << "section " << i;
        EXPECT_NEAR(hit->point.y, heights[i], 0.01f) << "section " << i;
    }
    // Along the ground into the gate face, below the gate's lintel and beside the gate.
    auto gate = physics.Raycast({20.0f, 1.0f, -3.0f}, {-1.0f, 0.0f, 0.0f}, 40.0f);
    ASSERT_TRUE(gate.has_value());
    // The ray flies towards negative x from 20, at height 1, and must stop at the front face near
    // x = 0, the same plane the bounds test expects.
    EXPECT_NEAR(gate->point.x, 0.0f, 0.15f);
}

}  // namespace
