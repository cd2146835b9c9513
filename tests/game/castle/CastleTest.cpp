/*
 * Checks how a castle is assembled and how it behaves afterwards: sections and bounds, archers'
 * slots, pooled health, the two detachments, and objects that keep their distance from its front.
 * Each test starts from `NewCastle` or `CastleWith`, or from the assembly functions when it needs
 * a parent. Refusals are checked together with what they must leave untouched. Events and counts
 * are mostly read straight after a call; a frame is stepped where components have to start or
 * destroyed objects have to go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/bowhold/castle/CastleDistancesMaintainer.h"
#include "game/bowhold/castle/IPlayerUnitsDirector.h"
#include "game/castle/CastleFixture.h"
#include "gameplay/talvo/damage/Attack.h"

namespace {

using castletest::CastleTest;
using game::bowhold::Castle;
using game::bowhold::CastleSection;
using game::bowhold::Unit;

// An opening attack that carries the damage alone; its other fields keep their defaults.
talvo::damage::InitialAttack Hit(int damage) {
    talvo::damage::InitialAttack hit;
    hit.Damage = damage;
    return hit;
}

// The first three sections bring 2 + 0 + 4 = 6 slots. Both events must come once per section and
// in order, within `AddSections` itself.
TEST_F(CastleTest, InstallingSectionsAddsTheirSlotsAndAnnouncesEachWithTheNewBounds) {
    Castle& castle = NewCastle();
    std::vector<std::string> added;
    std::vector<engine::Bounds> bounds;
    engine::Subscription onAdded = castle.OnSectionAdded().Subscribe(
        [&](CastleSection& section) { added.push_back(section.GetGameObject().GetName()); });
    engine::Subscription onBounds =
        castle.OnBoundsChange().Subscribe([&](engine::Bounds b) { bounds.push_back(b); });

    // Health is not set up here: slots, bounds and events do not depend on it.
    game::bowhold::castleassembly::AddSections(container, *structure, castle, 3);

    EXPECT_EQ(added, (std::vector<std::string>{"SectionTwo", "SectionNone", "SectionFour"}));
    EXPECT_EQ(castle.UnitsCapacity(), 6);
    EXPECT_EQ(castle.InstalledSectionsAmount(), 3);
    EXPECT_EQ(castle.SectionsCapacity(), 4);
    ASSERT_EQ(bounds.size(), 3u);
    // Each section is a 4 × 6 × 10 block, placed from x = -4..0 backwards.
    EXPECT_FLOAT_EQ(bounds[0].Max().x, 0.0f);
    // The front stays at x = 0 while each section adds 4 behind it, so the third ends at -12.
    EXPECT_FLOAT_EQ(bounds[0].Min().x, -4.0f);
    EXPECT_FLOAT_EQ(bounds[2].Min().x, -12.0f);
    EXPECT_FLOAT_EQ(bounds[2].Max().y, 6.0f);
    EXPECT_EQ(castle.Defence->CurrentBounds(), bounds.back());
}

// A request for 5 takes 2 from the first section, none from the second and 3 of 4 from the third,
// which leaves {0, 0, 1}. Too large a request is cut to the free slots, and a negative one counts
// as none.
TEST_F(CastleTest, ArchersFillSectionsFrontToBackAndOnlyWhatFits) {
    struct Case {
        const char* name;
        int request;
        int spawned;
        std::vector<int> freeAfter;
    };
    const Case cases[] = {
        {"skips the full section", 5, 5, {0, 0, 1}},
        {"stops at the free slots", 10, 6, {0, 0, 0}},
        {"nothing asked", 0, 0, {2, 0, 4}},
        {"a negative request", -3, 0, {2, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own castle, so no slot taken by an earlier case counts against it.
        Castle& castle = CastleWith(3);
        std::vector<Unit*> units = castle.SpawnUnits(c.request);
        EXPECT_EQ(static_cast<int>(units.size()), c.spawned);
        EXPECT_EQ(castle.SpawnedUnitsAmount(), c.spawned);
        // The castle's capacity means the slots still free, so it shrinks as units are spawned.
        EXPECT_EQ(castle.UnitsCapacity(), 6 - c.spawned);
        EXPECT_EQ(FreeSlots(castle), c.freeAfter);
        // The detachment must list the archers in the order in which they were returned.
        for (size_t i = 0; i < units.size(); ++i)
            EXPECT_EQ(castle.RangeUnitsDetachment->Units[i].Get(), units[i]);
    }
}

// Unlike the castle, which cuts a request to what fits, a section throws on one that is too large
// or negative.
TEST_F(CastleTest, ASectionRefusesMoreUnitsThanItsFreeSlotsAndSpawnsNone) {
    Castle& castle = CastleWith(1);
    CastleSection& section = *castle.Sections().front();
    section.AddUnits(1);
    // Taken after the first unit, so that any unit made before the throw would show.
    const int before = units->created;
    try {
        section.AddUnits(2);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "The castle section 'SectionTwo' cannot take 2 more units: it has 1 free "
                     "slots");
    }
    EXPECT_EQ(units->created, before);
    EXPECT_EQ(section.UnitsCount(), 1);
    EXPECT_THROW(section.AddUnits(-1), std::invalid_argument);

    // A section that was never set up has no slots: asking for none is fine, asking for one is
    // refused.
    auto* bare = world.CreateObject("Bare")->AddComponent<CastleSection>();
    EXPECT_EQ(bare->UnitsCapacity(), 0);
    EXPECT_TRUE(bare->AddUnits(0).empty());
    EXPECT_THROW(bare->AddUnits(1), std::invalid_argument);
}

// 100 + 150 + 50 = 300, so 299 leaves exactly 1. The hit of 5 goes past zero, but the health stops
// there and death is announced once; a hit on the dead castle must not announce it again.
TEST_F(CastleTest, HealthIsTheSumOfTheSectionsAndOnlyTheEmptyingHitKills) {
    Castle& castle = CastleWith(3);
    Frame();  // the defence announces itself available before its first frame
    int deaths = 0;
    engine::Subscription onDeath = castle.Defence->OnDeath().Subscribe([&] { ++deaths; });
    ASSERT_EQ(Health(castle).MaxHealth(), 300);
    ASSERT_TRUE(castle.Defence->Receiver()->IsActive());

    castle.Defence->InitialAffectWith(Hit(299));
    EXPECT_EQ(Health(castle).CurrentHealth(), 1);
    EXPECT_EQ(deaths, 0);
    castle.Defence->SingleAffectWith(talvo::damage::PostAttack(5, {}));
    EXPECT_EQ(Health(castle).CurrentHealth(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(castle.Defence->IsAlive());
    EXPECT_FALSE(castle.Defence->IsAffectable());
    EXPECT_FALSE(castle.Defence->Receiver()->IsActive());

    castle.Defence->InitialAffectWith(Hit(10));
    EXPECT_EQ(deaths, 1);
}

// 50 of 100 is half. Three more sections raise the maximum to 100 + 150 + 50 + 100 = 400, and half
// of that is 200, so damage taken earlier is neither healed nor kept as a fixed amount.
TEST_F(CastleTest, SettingUpHealthAgainKeepsTheFractionOfTheNewMaximum) {
    Castle& castle = CastleWith(1);
    castle.Defence->InitialAffectWith(Hit(50));
    // The number says how many sections to add, not how many there should be: 1 + 3 fills all four
    // placeholders.
    game::bowhold::castleassembly::AddSections(container, *structure, castle, 3);
    castle.SetUpHealth();
    EXPECT_EQ(Health(castle).MaxHealth(), 400);
    EXPECT_EQ(Health(castle).CurrentHealth(), 200);
}

TEST_F(CastleTest, HealthWithoutSectionsIsRefusedByName) {
    Castle& castle = NewCastle();
    try {
        castle.SetUpHealth();
        ADD_FAILURE() << "accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Castle' has no section"), std::string::npos);
    }
    // The refusal comes before the handler is changed, so the maximum still has its earlier value.
    EXPECT_EQ(Health(castle).MaxHealth(), 1);
}

TEST_F(CastleTest, AddingPastThePlaceholdersStopsAtTheCapacityAndAnExplicitIndexIsRefused) {
    Castle& castle = CastleWith(9);
    EXPECT_EQ(castle.InstalledSectionsAmount(), 4);
    // Valid indices run from 0 to 3, so 4 is the first one past the end. Asking for a number of
    // sections stops quietly, while naming a place that does not exist throws.
    EXPECT_THROW(game::bowhold::castleassembly::AddSection(container, *structure, castle, 4),
                 std::out_of_range);
    EXPECT_EQ(castle.InstalledSectionsAmount(), 4);
}

TEST_F(CastleTest, ATemplateWithoutACastleIsRefusedAndLeavesNothing) {
    structure->castleTemplate = "Castle/NotACastle";
    // Counted before the attempt: whatever the template created must be gone again by the time the
    // error arrives, with no frame in between.
    const size_t roots = world.ActiveScene()->Roots().size();
    try {
        NewCastle();
        ADD_FAILURE() << "accepted";
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Castle/NotACastle.json: the root object 'Rubble'"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(world.ActiveScene()->Roots().size(), roots);
}

TEST_F(CastleTest, TheMeleeDetachmentFightsForThePlayerAndLeavesTheTargetsWhenItDies) {
    Castle& castle = CastleWith(1);
    std::vector<Unit*> defenders = castle.AddMeleeDefenders();
    ASSERT_EQ(defenders.size(), 2u);
    Frame();
    // The owner values combine as flags, so one unit can have both the bots and the neutrals as
    // its enemies.
    for (Unit* unit : defenders) {
        EXPECT_EQ(unit->TargetOwner(), game::bowhold::TargetOwner::Player);
        EXPECT_EQ(unit->ToAttack(),
                  game::bowhold::TargetOwner::Bot | game::bowhold::TargetOwner::Neutral);
    }
    // Counts anew on each call, so the same helper serves before and after the death.
    auto playerTargets = [&] {
        return targets->Targets().at(game::bowhold::TargetOwner::Player).size();
    };
    EXPECT_EQ(playerTargets(), 2u);

    auto* defence = defenders[0]->GetGameObject().GetComponent<game::bowhold::UnitDefence>();
    // Far more than a footman can take; he must leave the targets within the call.
    defence->InitialAffectWith(Hit(1000));
    EXPECT_EQ(playerTargets(), 1u);
    // Melee defenders do not count among the castle's spawned units, so they use up no archer's
    // slot.
    EXPECT_EQ(castle.SpawnedUnitsAmount(), 0);
}

/// Keeps the units it is asked to direct.
struct RecordingDirector : game::bowhold::IPlayerUnitsDirector {
    std::vector<Unit*> units;
    void AddPlayerUnits(const std::vector<Unit*>& added) override {
        // Appends, so handing the same defenders over twice would fail the comparison below.
        units.insert(units.end(), added.begin(), added.end());
    }
};

TEST_F(CastleTest, TheMeleeDetachmentHandsItsDefendersToTheDirectorAndOutlivesNone) {
    auto director = std::make_shared<RecordingDirector>();
    // Bound before the castle is built, so the castle can receive it. The test above binds none,
    // so a director is optional.
    container.Bind<game::bowhold::IPlayerUnitsDirector>().FromInstance(director);
    Castle& castle = CastleWith(1);
    std::vector<Unit*> defenders = castle.AddMeleeDefenders();
    EXPECT_EQ(director->units, defenders);
    Frame();

    // The detachment goes first (its castle torn down); a defender dying later calls nothing.
    world.Destroy(castle.meleeDetachment.Get());
    Frame();
    // The defender outlives his detachment, so his death must not reach back into the destroyed
    // object.
    auto* defence = defenders[1]->GetGameObject().GetComponent<game::bowhold::UnitDefence>();
    defence->InitialAffectWith(Hit(1000));
    EXPECT_FALSE(defence->IsAlive());
}

TEST_F(CastleTest, TheDetachmentDrivesItsLiveArchersOnly) {
    Castle& castle = CastleWith(1);
    std::vector<Unit*> archers = castle.SpawnUnits(2);
    // The detachment still has an entry for this archer, so the calls below must pass over a
    // destroyed unit.
    world.Destroy(&archers[0]->GetGameObject());
    Frame();
    EXPECT_EQ(castle.RangeUnitsDetachment->LiveUnits().size(), 1u);
    castle.RangeUnitsDetachment->StartAiming();
    castle.RangeUnitsDetachment->UpdateTension({0.5f, -1.0f}, 0.7f);
    castle.RangeUnitsDetachment->FinalExplosion({0.0f, 0.0f, 0.0f});
    // Without a ragdoll an archer thrown by the castle's fall vanishes.
    EXPECT_FALSE(archers[1]->GetGameObject().ActiveSelf());
}

TEST_F(CastleTest, KeptObjectsFollowTheCastlesFrontAndNotItsGrowthBackwards) {
    engine::GameObject* site = world.CreateObject("Site");
    site->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    Castle& castle =
        game::bowhold::castleassembly::CreateCastle(container, *structure, &site->GetTransform());
    engine::GameObject* marker = world.CreateObject("Marker");
    marker->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* gone = world.CreateObject("Gone");
    engine::GameObject* content = world.CreateObject("Content");
    // Kept inactive while its fields are filled, so the maintainer has its source and its objects
    // by the time it is switched on.
    content->SetActive(false);
    auto* maintainer = content->AddComponent<game::bowhold::CastleDistancesMaintainer>();
    maintainer->boundsSourceObject = &castle.GetGameObject();
    maintainer->objects = {&marker->GetTransform(), &gone->GetTransform()};
    content->SetActive(true);
    // Leaves a dead entry in the maintainer's list, which the following changes of bounds must
    // skip.
    world.Destroy(gone);
    Frame();

    // The castle's front is at the site's x = 6, and the marker moves from 10 to 10 + 6 = 16. The
    // next two sections extend the back alone, so the marker stays.
    game::bowhold::castleassembly::AddSections(container, *structure, castle, 1);
    EXPECT_EQ(marker->GetTransform().Position(), engine::Vec3(16.0f, 0.0f, 0.0f));
    game::bowhold::castleassembly::AddSections(container, *structure, castle, 2);
    EXPECT_EQ(marker->GetTransform().Position(), engine::Vec3(16.0f, 0.0f, 0.0f));

    world.Destroy(content);
    Frame();
    // The fourth section changes the bounds once more, now that the maintainer is gone; it must
    // have given up its subscription, which leaves no listener.
    game::bowhold::castleassembly::AddSections(container, *structure, castle, 1);
    EXPECT_EQ(castle.OnBoundsChange().ListenerCount(), 0u);
}

}  // namespace
