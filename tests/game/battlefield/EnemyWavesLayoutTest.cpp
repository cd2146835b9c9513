/*
 * Checks how the waves of a level replace the enemies placed in an area. LayOut is first called
 * directly to pin down the geometry, then SpawnUnits is used to go the whole way: the layout on
 * the enemies object asks for the current level, reads the waves asset and swaps the spawner's
 * placeholders before the units are made. When the level has no waves or the asset is bad, the
 * area's own "Scout" must be the one that spawns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/battlefield/BattlefieldFixture.h"
#include "game/bowhold/battlefield/EnemyWaves.h"
#include "game/bowhold/battlefield/EnemyWavesLayout.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"

namespace {

using engine::Vec3;
using game::bowhold::EnemyGroup;
using game::bowhold::EnemyWaves;
using game::bowhold::EnemyWavesLayout;
using game::bowhold::LevelWaves;

/// The current level is the one named `levelId` ("" for none yet).
struct NamedLevelProvider : game::levelbased::ILevelProvider {
    std::string levelId;
    int CurrentLevelNumber() const override { return 1; }
    std::shared_ptr<game::levelbased::Level> CurrentLevel() const override {
        if (levelId.empty())
            return nullptr;
        // Builds a new Level on each call, so a changed levelId takes effect at once and two calls
        // never return the same object.
        auto level = std::make_shared<game::levelbased::Level>();
        level->Config = std::make_shared<game::configs::LevelConfig>();
        level->Config->LevelId = levelId;
        return level;
    }
    void MoveToNext() override {}
    void MoveTo(int) override {}
    std::shared_ptr<game::levelbased::Level> GetLevelByNumber(int) override { return nullptr; }
};

/// A placeholder as laid out: its type and local position.
struct Placed {
    std::string unitType;
    Vec3 position;
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it to print readable positions
// when a comparison fails.
void PrintTo(const Placed& p, std::ostream* os) {
    *os << p.unitType << " (" << p.position.x << ", " << p.position.y << ", " << p.position.z
        << ")";
}

/// An enemies parent at (20, 0, 0) with the area's own "Scout" placeholder and a waves layout
/// reading tests/data/Settings/Waves.
class EnemyWavesLayoutTest : public battlefieldtest::BattlefieldTest {
protected:
    // The resource root is global, so the old one is saved before it is replaced and put back by
    // the destructor; otherwise later tests would read from the wrong folder.
    EnemyWavesLayoutTest() : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(BOWHOLD_TEST_ASSETS);
        enemies = MakeEnemies({"Scout"});
        spawner = enemies->unitsSpawner.Get();
        own = spawner->UnitPlaceholders.at(0).Get();
        // Sits on the same object as the enemies parent, whose SpawnUnits then brings the layout
        // into play.
        layout = enemies->GetGameObject().AddComponent<EnemyWavesLayout>();
        layout->wavesAsset = "Settings/Waves/EnemyWaves";
        layout->Inject(levels, factory);
    }
    ~EnemyWavesLayoutTest() override { engine::Resources::SetRoot(previousRoot_); }

    // Reads what the spawner would spawn, in order, with positions relative to the enemies parent,
    // so its place at x = 20 does not show.
    std::vector<Placed> Placeholders() const {
        std::vector<Placed> placed;
        for (const auto& placeholder : spawner->UnitPlaceholders)
            placed.push_back({placeholder->unitType, placeholder->GetTransform().LocalPosition()});
        return placed;
    }

    std::shared_ptr<NamedLevelProvider> levels = std::make_shared<NamedLevelProvider>();
    game::bowhold::EnemiesParent* enemies = nullptr;
    game::bowhold::UnitsSpawner* spawner = nullptr;
    game::bowhold::UnitPlaceholder* own = nullptr;
    EnemyWavesLayout* layout = nullptr;

private:
    std::string previousRoot_;
};

struct LayoutCase {
    const char* name;
    std::vector<EnemyGroup> groups;
    std::vector<Placed> expected;
};

// A group reads as type, count, units per line and spacing. Lines run along z and are centred on
// 0: three units 2 apart stand at -2, 0 and 2. Further lines go towards +x, which is backwards
// because the units face -x. An incomplete last line is not centred anew: the fifth Grunt of the
// second case stands at z = -0.75, where a full line would begin.
TEST_F(EnemyWavesLayoutTest, GroupsAreLaidOutInLinesAcrossTheFieldOneBehindTheOther) {
    const LayoutCase cases[] = {
        {"one line across, centred",
         {{"Grunt", 3, 3, 2.0f}},
         {{"Grunt", {0, 0, -2}}, {"Grunt", {0, 0, 0}}, {"Grunt", {0, 0, 2}}}},
        {"two rows filled front to back",
         {{"Grunt", 5, 2, 1.5f}},
         {{"Grunt", {0, 0, -0.75f}},
          {"Grunt", {0, 0, 0.75f}},
          {"Grunt", {1.5f, 0, -0.75f}},
          {"Grunt", {1.5f, 0, 0.75f}},
          {"Grunt", {3, 0, -0.75f}}}},
        {"a later group stands the gap behind the last line of the one before",
         {{"Grunt", 4, 2, 2.0f}, {"Brute", 1, 1, 2.0f}},
         {{"Grunt", {0, 0, -1}},
          {"Grunt", {0, 0, 1}},
          {"Grunt", {2, 0, -1}},
          {"Grunt", {2, 0, 1}},
          {"Brute", {5, 0, 0}}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The gap of 3 separates groups only. In the last case the Grunts' second line is at x =
        // 2, so the Brute stands at 5.
        layout->LayOut(LevelWaves{"level", c.groups}, 3.0f, *spawner);
        EXPECT_EQ(Placeholders(), c.expected);
    }
    // Looks at the placeholders of the last case. The tolerance absorbs the rounding of the
    // rotation.
    for (const auto& placeholder : spawner->UnitPlaceholders)
        EXPECT_LT(glm::length(placeholder->GetTransform().Forward() - Vec3{-1, 0, 0}), 1e-5f)
            << "every unit faces the castle";
    // Lets the removal of replaced placeholders take effect before the children are counted. Six
    // remain: the five of the last case and the area's own "Scout", which is kept.
    Frame();
    // Each layout replaced the one before it.
    EXPECT_EQ(enemies->GetTransform().ChildCount(), 6u);
}

TEST_F(EnemyWavesLayoutTest, ALevelWithWavesSpawnsThemAndOneWithoutKeepsTheAreasEnemies) {
    levels->levelId = "level_a";
    enemies->SpawnUnits();
    EXPECT_EQ(
        Placeholders(),
        (std::vector<Placed>{{"Grunt", {0, 0, -1}}, {"Grunt", {0, 0, 1}}, {"Brute", {4, 0, 0}}}));
    ASSERT_EQ(enemies->Units().size(), 3u);
    EXPECT_EQ(enemies->Units()[2]->GetGameObject().GetName(), "Brute");
    // The area's placeholder is switched off rather than destroyed, so that a level without waves
    // can bring it back.
    EXPECT_FALSE(own->GetGameObject().ActiveSelf());

    levels->levelId = "level_b";
    enemies->SpawnUnits();
    EXPECT_EQ(spawner->UnitPlaceholders,
              (std::vector<engine::Handle<game::bowhold::UnitPlaceholder>>{own}));
    EXPECT_TRUE(own->GetGameObject().ActiveSelf());
    // Spawning again replaces the list of units: the three from level_a are no longer in it.
    ASSERT_EQ(enemies->Units().size(), 1u);
    EXPECT_EQ(enemies->Units()[0]->GetGameObject().GetName(), "Scout");
}

TEST_F(EnemyWavesLayoutTest, AnUnreadableWavesAssetIsReportedAndTheAreasEnemiesStay) {
    struct BadCase {
        const char* asset;
        // A piece of text the logged error must contain, so that each asset is rejected for its
        // own reason.
        const char* problem;
    };
    const BadCase cases[] = {
        {"Settings/Waves/Missing", "Missing"},
        {"Settings/Waves/RepeatedLevel", "level 'a' has two entries"},
        {"Settings/Waves/EmptyGroup", "count"},
        {"Settings/Waves/NoGroups", "groups"},
        {"Settings/Waves/TightSpacing", "spacing"},
    };
    levels->levelId = "a";
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.asset);
        // Without this, the general error logged for the previous asset would satisfy the first
        // check of this one.
        log.Sink().Clear();
        layout->wavesAsset = c.asset;
        enemies->SpawnUnits();
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "enemy waves could not be read"));
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.problem));
        // Checked for each asset, so a failed read must leave neither a partial layout nor an
        // empty area.
        EXPECT_EQ(Placeholders(), (std::vector<Placed>{{"Scout", {0, 0, 0}}}));
    }
}

}  // namespace
