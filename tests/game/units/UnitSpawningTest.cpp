/*
 * Checks how units are made from templates, by a factory directly, by a placeholder or by a
 * spawner over a list of placeholders. A container builds the factory from the template list and
 * injects the placeholders; a small test component in the templates tells when and how often it
 * was injected. Failing calls are checked by counting the world's objects before and after, since
 * a refused spawn must leave nothing behind. The last test looks up a unit's parts from one of its
 * children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/units/UnitFactory.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/bowhold/units/UnitRoot.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "game/units/UnitsFixture.h"
#include "gameplay/talvo/damage/Registration.h"

namespace {

using game::bowhold::IUnitFactory;
using game::bowhold::Unit;
using game::bowhold::UnitPlaceholder;
using game::bowhold::UnitProvider;
using game::bowhold::UnitsSpawner;

struct SpawnService {};

/// Notes whether its service came before its Awake.
struct SpawnInjected : engine::Component {
    std::shared_ptr<SpawnService> service;
    bool injectedBeforeAwake = false;
    int injections = 0;
    // Counts the calls because a second injection with the same service would leave no other
    // trace.
    void Inject(std::shared_ptr<SpawnService> s) {
        service = std::move(s);
        ++injections;
    }
    // Taken at Awake, as a later look at the service could not tell whether it came in time. It
    // stays false on an inactive part that has not woken.
    void Awake() override { injectedBeforeAwake = service != nullptr; }
};

/// The unit templates of tests/data/Units behind a factory in a container.
class UnitSpawningTest : public unitstest::UnitAssetsTest {
protected:
    UnitSpawningTest() {
        // The name must be registered before a template that uses it is loaded.
        engine::ComponentRegistry::Global().Register<SpawnInjected>("UnitsTest.Injected");
        auto provider = std::make_shared<UnitProvider>();
        // The entries are paths, while units are asked for by the last part: "Brute" for
        // "Units/Brute". Scarecrow is listed but has no unit component, for the failure test.
        provider->units = {"Units/Grunt", "Units/Brute", "Units/Scarecrow"};
        container.Bind<SpawnService>().AsSingle();
        container.Bind<UnitProvider>().FromInstance(provider);
        container.Bind<IUnitFactory>().To<game::bowhold::UnitFactory>().AsSingle();
        // The bindings come before Build, and the factory is resolved after it.
        container.Build();
        factory = container.Resolve<IUnitFactory>();
    }

    UnitPlaceholder* MakePlaceholder(const std::string& name, const std::string& unitType) {
        engine::GameObject* object = world.CreateObject(name);
        // Made through the container so that the placeholder is injected; its type is set
        // afterwards and read when it spawns.
        auto* placeholder = container.InstantiateComponent<UnitPlaceholder>(*object);
        placeholder->unitType = unitType;
        return placeholder;
    }

    /// A spawner over `count` placeholders of grunts named P0, P1, ...
    UnitsSpawner* MakeSpawner(size_t count) {
        auto* spawner = world.CreateObject("Spawner")->AddComponent<UnitsSpawner>();
        for (size_t i = 0; i < count; ++i)
            spawner->UnitPlaceholders.emplace_back(
                MakePlaceholder("P" + std::to_string(i), "Grunt"));
        return spawner;
    }

    // The unit must have a parent, which holds for units spawned by placeholders but not for those
    // the factory makes with a null parent.
    static std::string ParentName(const Unit* unit) {
        return unit->GetGameObject().GetParent()->GetName();
    }

    engine::Container container;
    std::shared_ptr<IUnitFactory> factory;
};

TEST_F(UnitSpawningTest, TheFactoryMakesTheNamedTypeUnderItsParentInjectedBeforeAwake) {
    engine::GameObject* parent = world.CreateObject("Enemies");
    Unit* unit = factory->Create("Brute", &parent->GetTransform());
    EXPECT_EQ(unit->GetGameObject().GetName(), "Brute");
    EXPECT_EQ(unit->GetGameObject().GetParent(), parent);
    EXPECT_EQ(unit->TargetOwner(), game::bowhold::TargetOwner::Bot);
    ASSERT_NE(unit->UnitAttackReceiver(), nullptr);

    Unit* grunt = factory->Create("Grunt", &parent->GetTransform());
    // The argument true includes inactive parts; without it the second one would be missed.
    const auto injected = grunt->GetGameObject().GetComponentsInChildren<SpawnInjected>(true);
    // Stops the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(injected.size(), 2u);
    EXPECT_TRUE(injected[0]->injectedBeforeAwake);
    EXPECT_NE(injected[1]->service, nullptr);  // inactive: not awoken yet, but injected
}

TEST_F(UnitSpawningTest, EachPartIsInjectedOnceAlsoWhereTheWorldInjectsInstances) {
    // The hook injects the whole new object, and the factory injects too. If both took effect, the
    // count would be 2.
    world.SetInstantiateHook(
        [this](engine::GameObject& root) { container.InjectGameObject(root); });
    Unit* grunt = factory->Create("Grunt", nullptr);
    // Removed as soon as the unit exists, so the hook does not act on anything made later.
    world.SetInstantiateHook(nullptr);
    for (const SpawnInjected* part :
         grunt->GetGameObject().GetComponentsInChildren<SpawnInjected>(true))
        EXPECT_EQ(part->injections, 1);
}

TEST_F(UnitSpawningTest, ABadUnitTypeOrTemplateFailsPlainlyAndCreatesNothing) {
    const struct {
        const char* unitType;
        std::vector<std::string> inMessage;
    } cases[] = {
        {"Dragon", {"\"Dragon\"", "Grunt, Brute, Scarecrow"}},
        {"grunt", {"\"grunt\""}},  // types are case-sensitive
        {"Scarecrow", {"Units/Scarecrow", "no unit component"}},
    };
    UnitPlaceholder* placeholder = MakePlaceholder("Spot", "");
    // A scale other than 1 shows whether a failed spawn has already reset the placeholder.
    placeholder->GetTransform().SetLocalScale({2, 2, 2});
    // Counted after the placeholder is made, so a difference can come just from a failed spawn.
    const size_t objects = world.ObjectCount();
    for (const auto& c : cases) {
        placeholder->unitType = c.unitType;
        // Caught by hand rather than with a throw macro, because the message must name the bad
        // type and, for an unknown one, the types that exist.
        try {
            placeholder->Spawn();
            ADD_FAILURE() << c.unitType << ": no error";
        } catch (const std::invalid_argument& e) {
            for (const std::string& part : c.inMessage)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        EXPECT_EQ(world.ObjectCount(), objects) << c.unitType;
        EXPECT_EQ(placeholder->GetTransform().LocalScale(), engine::Vec3(2, 2, 2));
    }
}

TEST_F(UnitSpawningTest, ARunOfPlaceholdersSpawnsInOrderOrNotAtAll) {
    UnitsSpawner* spawner = MakeSpawner(5);
    // The arguments are start and amount: 2 and 3 take P2, P3 and P4, the last three of five.
    const std::vector<Unit*> units = spawner->Spawn(2, 3);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(ParentName(units[0]), "P2");
    EXPECT_EQ(ParentName(units[1]), "P3");
    EXPECT_EQ(ParentName(units[2]), "P4");

    const struct {
        // With five placeholders, 3 + 3 and 5 + 1 run one past the end, and a start of 6 is
        // refused even for an amount of 0. 1 + SIZE_MAX wraps round to 0, so a check that simply
        // adds the two would let it through.
        size_t start, amount;
    } tooFar[] = {{3, 3}, {5, 1}, {6, 0}, {0, 6}, {1, SIZE_MAX}};
    const size_t objects = world.ObjectCount();
    for (const auto& c : tooFar) {
        EXPECT_THROW(spawner->Spawn(c.start, c.amount), std::invalid_argument)
            << c.start << " + " << c.amount;
        EXPECT_EQ(world.ObjectCount(), objects);
    }
    // A start equal to the count is allowed as long as nothing is asked for.
    EXPECT_TRUE(spawner->Spawn(5, 0).empty());
    // A single argument is the amount, not the start; starting at 2 would give three units.
    EXPECT_EQ(spawner->Spawn(2).size(), 2u);
    EXPECT_EQ(ParentName(spawner->SpawnAll()[4]), "P4");
    EXPECT_TRUE(MakeSpawner(0)->SpawnAll().empty());
}

TEST_F(UnitSpawningTest, AGonePlaceholderInTheRunFailsBeforeSpawningAny) {
    UnitsSpawner* spawner = MakeSpawner(3);
    // The list keeps its entry for the destroyed placeholder, so the spawner has to notice that it
    // is gone.
    world.DestroyImmediate(&spawner->UnitPlaceholders[2]->GetGameObject());
    const size_t objects = world.ObjectCount();
    // The gone one is last, so a spawner that checked while spawning would already have made two
    // units.
    EXPECT_THROW(spawner->SpawnAll(), std::invalid_argument);
    EXPECT_EQ(world.ObjectCount(), objects);
    // A run that stops before the gone entry still works.
    EXPECT_EQ(spawner->Spawn(0, 2).size(), 2u);
}

TEST_F(UnitSpawningTest, ThePlaceholderScaleMovesOntoTheUnit) {
    UnitPlaceholder* placeholder = MakePlaceholder("Big", "Grunt");
    placeholder->GetTransform().SetLocalScale({2, 2, 2});
    Unit* unit = placeholder->Spawn();
    EXPECT_EQ(unit->GetTransform().LocalScale(), engine::Vec3(1, 2, 2));
    // Reset to 1 so the scale is not applied twice: left at 2, the placeholder would turn the
    // unit's (1, 2, 2) into (2, 4, 4) in the world.
    EXPECT_EQ(placeholder->GetTransform().LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(unit->GetTransform().LossyScale(), engine::Vec3(1, 2, 2));
}

TEST_F(UnitSpawningTest, PartsOfAUnitFindEachOtherThroughItsRoot) {
    using game::bowhold::UnitRoot;
    Unit* unit = factory->Create("Grunt", nullptr);
    const engine::GameObject& body = unit->GetTransform().Find("Body")->GetGameObject();
    // The lookup has to work from an inactive child, so the test first makes sure that this one is
    // inactive.
    ASSERT_FALSE(body.ActiveInHierarchy());

    EXPECT_EQ(UnitRoot::TryFindComponent<talvo::damage::DamageHandler>(body),
              unit->GetComponent<talvo::damage::DamageHandler>());
    const auto both = UnitRoot::TryFindComponents<SpawnInjected>(body);
    // Both parts are found, the inactive one included, with the root's own part first.
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], unit->GetComponent<SpawnInjected>());
    EXPECT_EQ(both[1], body.GetComponent<SpawnInjected>());

    // An object outside any unit gives null or an empty list, not an error, so callers can ask
    // about whatever they have at hand.
    const engine::GameObject& outside = *world.CreateObject("Tree");
    EXPECT_EQ(UnitRoot::TryFindComponent<talvo::damage::DamageHandler>(outside), nullptr);
    EXPECT_TRUE(UnitRoot::TryFindComponents<SpawnInjected>(outside).empty());
}

}  // namespace
