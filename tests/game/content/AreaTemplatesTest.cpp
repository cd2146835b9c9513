/*
 * Builds each shipped area template as a detached object tree and checks the properties that
 * playing a level in it depends on: matching ids, references wired within the tree, enemies placed
 * and turned correctly, cameras switched off, and cheap scenery that stays out of the way. The
 * area ids are also read from the level texts on disk and compared with the list used here. All,
 * One and Named do the searching in a tree; One and Named give null when the search fails, so a
 * test has to check the result before using it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShippedTemplates.h"
#include "engine/animation/Registration.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/CastleBuilder.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/bowhold/units/UnitProvider.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "game/levelbased/levels/Area.h"

namespace {

using engine::GameObject;

// Kept by hand and compared with the shipped level texts in the first test. A new area has to be
// added here too, or that test fails and the others do not cover it.
const char* const kAreas[] = {"Meadow", "Forest", "Mountains"};

/// The shipped area templates, built detached (no lifecycle, nothing injected) and read back.
class AreaTemplatesTest : public contenttest::ShippedTemplatesTest {
protected:
    // The template path is the area id below "Areas/". The built roots are moved into Keep, so a
    // test works with the reference returned from there.
    GameObject& Build(const std::string& areaId) {
        auto roots = engine::Resources::LoadTemplate("Areas/" + areaId)->Build(world);
        EXPECT_EQ(roots.size(), 1u) << "an area is one object tree";
        return Keep(std::move(roots));
    }
};

template <typename T>
std::vector<T*> All(GameObject& root) {
    return root.GetComponentsInChildren<T>(true);
}

// Gives the component only if the tree holds exactly one. With none or several it records a
// failure and returns null; it does not end the test, so callers need a null check of their own.
template <typename T>
T* One(GameObject& root) {
    std::vector<T*> found = All<T>(root);
    EXPECT_EQ(found.size(), 1u) << typeid(T).name();
    return found.size() == 1 ? found[0] : nullptr;
}

// Searches depth first and looks at an object before its children, starting with the root itself.
// If a name occurs more than once, the first in that order is returned.
GameObject* Named(GameObject& root, const std::string& name) {
    if (root.GetName() == name)
        return &root;
    for (const auto& child : root.Children()) {
        if (GameObject* found = Named(*child, name))
            return found;
    }
    return nullptr;
}

/// The area ids the shipped level texts name ("level_*" keys, each a list of level configs).
std::set<std::string> ShippedAreaIds() {
    std::set<std::string> ids;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(BOWHOLD_ASSETS) + "/Configs")) {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        // Names that begin with "levels_" are skipped, as their next character is "s" and not "_".
        if (entry.path().filename().string().rfind("level_", 0) != 0)
            continue;
        std::ifstream in(entry.path());
        // Each file must hold a JSON array. A level without an AreaId makes at throw and fails the
        // test; an area named by several levels is stored once.
        for (const auto& config : nlohmann::json::parse(in))
            ids.insert(config.at("AreaId").get<std::string>());
    }
    return ids;
}

TEST_F(AreaTemplatesTest, EveryAreaTheShippedLevelsNameIsATemplateOfThatId) {
    std::set<std::string> ids = ShippedAreaIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids, std::set<std::string>(std::begin(kAreas), std::end(kAreas)))
        << "an area that no level plays, or a level whose area is not listed here";
    for (const std::string& id : ids) {
        // Adds the area id to the failures reported in this round of the loop.
        SCOPED_TRACE(id);
        GameObject& root = Build(id);
        auto* area = root.GetComponent<game::levelbased::Area>();
        ASSERT_NE(area, nullptr) << "the Area sits on the root";
        // The same id has to appear three times: in the template path, in the Area component and
        // as the name of the root.
        EXPECT_EQ(area->AreaId, id);
        EXPECT_EQ(root.GetName(), id);
    }
}

// The references held by the level view must point to the very objects found in the same tree, so
// a second parent or builder, or a link to another one, is noticed.
TEST_F(AreaTemplatesTest, TheLevelViewDrivesTheAreasOneEnemiesParentAndCastleBuilder) {
    for (const char* id : kAreas) {
        SCOPED_TRACE(id);
        GameObject& root = Build(id);
        auto* view = root.GetComponent<game::bowhold::LevelView>();
        ASSERT_NE(view, nullptr) << "the level view provider looks on the area's root";
        EXPECT_EQ(All<game::bowhold::LevelView>(root).size(), 1u);
        auto* enemies = One<game::bowhold::EnemiesParent>(root);
        auto* builder = One<game::bowhold::CastleBuilder>(root);
        ASSERT_TRUE(enemies != nullptr && builder != nullptr);
        EXPECT_EQ(view->enemiesParent.Get(), enemies);
        EXPECT_EQ(view->castleBuilder.Get(), builder);

        // These references are followed below, so a dead one has to end the test here.
        ASSERT_TRUE(builder->castleParent.IsAlive() && builder->castleBuilderAnimator.IsAlive());
        ASSERT_TRUE(builder->closestShootingPoint.IsAlive() &&
                    builder->farthestShootingPoint.IsAlive());
        // The three points are compared along x only: castle, then the closest shooting point,
        // then the farthest, with the enemies further on in the same direction.
        engine::Vec3 closest = builder->closestShootingPoint->Position();
        engine::Vec3 farthest = builder->farthestShootingPoint->Position();
        engine::Vec3 castle = builder->castleParent->Position();
        EXPECT_LT(castle.x, closest.x) << "the shooting line starts in front of the castle";
        EXPECT_LT(closest.x, farthest.x) << "and runs towards the enemies";
    }
}

TEST_F(AreaTemplatesTest, EnemiesStandOnTheFieldFacingTheCastleAsKnownUnitTypes) {
    auto units =
        engine::Resources::LoadSettings<game::bowhold::UnitProvider>("Settings/UnitProvider");
    for (const char* id : kAreas) {
        SCOPED_TRACE(id);
        GameObject& root = Build(id);
        auto* enemies = One<game::bowhold::EnemiesParent>(root);
        ASSERT_NE(enemies, nullptr);
        auto* spawner = enemies->unitsSpawner.Get();
        ASSERT_NE(spawner, nullptr);
        // The search begins at the enemies parent and not at the area root, so only placeholders
        // below it are counted.
        auto placed = All<game::bowhold::UnitPlaceholder>(enemies->GetGameObject());
        ASSERT_GE(placed.size(), 6u);
        // Compares the spawner's list with what stands in the tree. A seventh placeholder that was
        // placed but not added to a list of six gives 6 against 7 and fails.
        ASSERT_EQ(spawner->UnitPlaceholders.size(), placed.size())
            << "every placeholder under the enemies parent spawns";
        // Distances are measured from the castle: with a castle at x = -30, an enemy must stand
        // beyond x = 0.
        float castleX = One<game::bowhold::CastleBuilder>(root)->castleParent->Position().x;
        for (const auto& placeholder : spawner->UnitPlaceholders) {
            ASSERT_TRUE(placeholder.IsAlive());
            SCOPED_TRACE(placeholder->unitType);
            EXPECT_NO_THROW(units->Get(placeholder->unitType)) << "no unit template of that type";
            const engine::Transform& at = placeholder->GetGameObject().GetTransform();
            EXPECT_GT(at.Position().x, castleX + 30.0f) << "enemies start at the far end";
            // Slightly less than the half width of 5.5 that the props have to leave free, so
            // enemies stand inside the cleared strip.
            EXPECT_LE(std::abs(at.Position().z), 5.0f) << "on the road";
            // For a unit vector this allows a turn of about 8 degrees away from the direction of
            // -x.
            EXPECT_LT(at.Forward().x, -0.99f) << "facing the castle";
        }
    }
}

TEST_F(AreaTemplatesTest, AreasBringNoLightOfTheirOwnAndTheirCamerasWaitSwitchedOff) {
    // Collects one colour for each area. Equal colours collapse into one entry, so two areas that
    // share a ground leave 2 where 3 are expected.
    std::set<std::vector<float>> grounds;
    for (const char* id : kAreas) {
        SCOPED_TRACE(id);
        GameObject& root = Build(id);
        // The level flow restores the game scene's environment after placing an area, so an
        // area's own would only show for the frame between the two.
        EXPECT_TRUE(All<engine::RenderSettings>(root).empty());
        EXPECT_TRUE(All<engine::Light>(root).empty());
        for (const char* name : {"HomeCamera", "GameCamera", "PreviewCamera", "EndCamera"}) {
            GameObject* camera = Named(root, name);
            ASSERT_NE(camera, nullptr) << name;
            EXPECT_NE(camera->GetComponent<engine::VirtualCamera>(), nullptr) << name;
            EXPECT_FALSE(camera->ActiveSelf()) << name << " would take the view at once";
        }
        auto* ground = Named(root, "Ground")->GetComponent<engine::MeshRenderer>();
        engine::Vec4 c = ground->materialDescs.at(0).color;
        // Alpha is left out, so two grounds that differ only in transparency count as the same.
        grounds.insert({c.x, c.y, c.z});
    }
    EXPECT_EQ(grounds.size(), std::size(kAreas)) << "areas differ in their ground";
}

// Exactly one box collider may exist in an area, and it must belong to the ground; props therefore
// cannot stop arrows or units.
TEST_F(AreaTemplatesTest, OnlyTheGroundCollidesAndPropsStayCheapToDraw) {
    // Software GL draws every triangle; a tessellated prop repeated a hundred times shows.
    constexpr size_t kTriangleBudget = 40000;
    for (const char* id : kAreas) {
        SCOPED_TRACE(id);
        GameObject& root = Build(id);
        EXPECT_TRUE(All<engine::Rigidbody>(root).empty());
        auto* ground = One<engine::BoxCollider>(root);
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->GetGameObject().GetName(), "Ground");
        EXPECT_TRUE(All<engine::SphereCollider>(root).empty());
        EXPECT_TRUE(All<engine::CapsuleCollider>(root).empty());
        EXPECT_TRUE(All<engine::MeshCollider>(root).empty());
        size_t triangles = 0;
        // Three indices make a triangle, and a mesh is counted once for each renderer that uses
        // it: 36 indices drawn by 100 renderers add 1200 triangles to the sum.
        for (auto* renderer : All<engine::MeshRenderer>(root))
            triangles += engine::Mesh::Primitive(renderer->meshName)->Indices().size() / 3;
        EXPECT_LT(triangles, kTriangleBudget);
    }
}

TEST_F(AreaTemplatesTest, PropsKeepOffTheRoadAndTheCastleYard) {
    // The road the enemies take and the yard of the largest castle (six 4 m sections), as seen
    // by the side camera: a prop there hides the battle.
    constexpr float kYardEnd = -27.0f, kFieldEnd = 60.0f, kRoadHalfWidth = 5.5f;
    for (const char* id : kAreas) {
        SCOPED_TRACE(id);
        GameObject* props = Named(Build(id), "Props");
        ASSERT_NE(props, nullptr);
        auto renderers = All<engine::MeshRenderer>(*props);
        ASSERT_FALSE(renderers.empty());
        for (auto* renderer : renderers) {
            engine::Vec3 at = renderer->GetGameObject().GetTransform().Position();
            // A prop fails only if all three conditions hold. At x = 10 and z = 5 it stands on the
            // road; at z = 6 it is beside it, and at x = -30 it is behind the yard, where z no
            // longer matters.
            bool inside = at.x > kYardEnd && at.x < kFieldEnd && std::abs(at.z) < kRoadHalfWidth;
            EXPECT_FALSE(inside) << renderer->GetGameObject().GetName() << " at x " << at.x
                                 << ", z " << at.z;
        }
    }
}

}  // namespace
