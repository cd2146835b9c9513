#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenRegistration.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "framework/corvane/saves/SaveablesRegistry.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleAssembly.h"
#include "game/bowhold/castle/CastleStructureSettings.h"
#include "game/bowhold/castle/CastleUpgraders.h"
#include "game/bowhold/castle/Registration.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/units/IUnitFactory.h"
#include "game/bowhold/units/Registration.h"
#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/bowhold/weapons/TrajectorySettings.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"
#include "gameplay/talvo/damage/Registration.h"

namespace castletest {

// Passes itself as the template argument of its base; it is the one currency the fixture
// registers.
class Coin : public corvane::currencies::CurrencyType<Coin> {
public:
    std::string Name() const override { return "Coin"; }
};

/// Makes a one-cube archer for "Archer" and a footman with a defence for anything else, so
/// castles fill without the real unit templates.
class StubUnitFactory : public game::bowhold::IUnitFactory {
public:
    game::bowhold::Unit* Create(std::string_view unitType, engine::Transform* parent) override {
        // Taken from the engine singleton, so the factory needs no constructor argument but must
        // be called while an engine is alive.
        engine::World& world = engine::Engine::Get().GetWorld();
        engine::GameObject* object = world.CreateObject(std::string(unitType), parent);
        object->AddComponent<engine::MeshRenderer>()->SetMesh(engine::Mesh::Box());
        // Counted before the branch, so archers and footmen both add to it.
        ++created;
        if (unitType == "Archer")
            return object->AddComponent<game::bowhold::AllyRangeUnit>();
        // Nothing comes from a template here, so the parts a footman needs to be hit and to die
        // are added by hand.
        object->AddComponent<talvo::damage::DamageHandler>();
        object->AddComponent<talvo::damage::AttackReceiver>();
        object->AddComponent<game::bowhold::UnitDefence>();
        return object->AddComponent<game::bowhold::MeleeUnit>();
    }
    // Compared before and after a refused request to show that no unit was made on the way to the
    // refusal.
    int created = 0;
};

// Saves nothing; it counts how often a save was asked for.
class CountingScheduler : public corvane::saves::ISaveScheduler {
public:
    void ScheduleSave() override { ++requests; }
    int requests = 0;
};

/// The test castle of tests/data/Castle: four placeholders; the sections hold health and free
/// slots 100/2, 150/0, 50/4 and again 100/2. Archers come from a stub factory; the upgraders
/// read tests/data/Settings/Upgrades.
class CastleTest : public enginetest::ManualEngineTest {
protected:
    // The resource root is shared by the whole process, so the old one is read here, before the
    // body replaces it, and the destructor puts it back for the tests that follow.
    CastleTest() : previousRoot_(engine::Resources::Root()) {
        // The component types are registered before any template is loaded, which first happens
        // when a test builds a castle.
        engine::RegisterRenderComponents();
        engine::RegisterTweenComponents();
        talvo::damage::RegisterDamageComponents();
        game::bowhold::RegisterUnitComponents();
        game::bowhold::RegisterCastleComponents();
        engine::Resources::SetRoot(BOWHOLD_TEST_ASSETS);
        structure->castleTemplate = "Castle/Castle";
        // SectionTwo stands at both ends, so all four together give 100 + 150 + 50 + 100 = 400
        // health and 2 + 0 + 4 + 2 = 8 slots.
        structure->orderedCastleSections = {"Castle/SectionTwo", "Castle/SectionNone",
                                            "Castle/SectionFour", "Castle/SectionTwo"};
        money->Register<Coin>();
        // Binding the fixture's own instances lets a test look at the very objects the castle
        // works with.
        container.Bind<game::bowhold::IUnitFactory>().FromInstance(units);
        container.Bind<game::bowhold::TargetsProvider>().FromInstance(targets);
        container.Bind<game::bowhold::CastleStructureSettings>().FromInstance(structure);
        container.Bind<corvane::saves::ISaveScheduler>().FromInstance(scheduler);
        container.Bind<corvane::saves::ISaveablesRegistry>().FromInstance(saveables);
        container.Bind<corvane::currencies::MoneyFactory>().FromInstance(money);
        container.BindInterfacesAndSelfTo<game::bowhold::CastleSectionsUpgrader>().AsSingle();
        container.BindInterfacesAndSelfTo<game::bowhold::CastleUnitsUpgrader>().AsSingle();
        // The castle's bow and its preview.
        container.Bind<game::bowhold::ShootSettings>().AsSingle();
        container.Bind<game::bowhold::TrajectorySettings>().AsSingle();
        container.BindInterfacesTo<game::bowhold::ArrowsTypeProvider>().AsSingle();
    }
    ~CastleTest() override { engine::Resources::SetRoot(previousRoot_); }

    /// A fresh castle from the test template, no section installed.
    game::bowhold::Castle& NewCastle() {
        // The null parent puts the castle at the root of the scene. `structure` is read at this
        // call, so changes a test made to it since the constructor count.
        return game::bowhold::castleassembly::CreateCastle(container, *structure, nullptr);
    }
    /// A castle with its first `sections` sections installed and its health set up.
    game::bowhold::Castle& CastleWith(int sections) {
        game::bowhold::Castle& castle = NewCastle();
        // Sections go in before the health is set up, because `SetUpHealth` throws on a castle
        // without any; `CastleWith(0)` would therefore fail. A number above the four placeholders
        // installs four.
        game::bowhold::castleassembly::AddSections(container, *structure, castle, sections);
        castle.SetUpHealth();
        return castle;
    }

    /// Puts the container's upgraders at these levels as a loaded save would (after `Build`).
    void LoadUpgradeLevels(int sectionsLevel, int unitsLevel) {
        // Feeds save data straight to the upgraders with the current time as the save's time, so
        // no file is involved. Fields other than the level keep their defaults.
        game::bowhold::CastleSectionsUpgradesSaveData sectionsSave;
        sectionsSave.CurrentLevel = sectionsLevel;
        container.Resolve<game::bowhold::CastleSectionsUpgrader>()->Deserialize(
            sectionsSave, corvane::saves::UtcNow());
        game::bowhold::CastleUnitsUpgradesSaveData unitsSave;
        unitsSave.CurrentLevel = unitsLevel;
        container.Resolve<game::bowhold::CastleUnitsUpgrader>()->Deserialize(
            unitsSave, corvane::saves::UtcNow());
    }

    static talvo::damage::DamageHandler& Health(game::bowhold::Castle& castle) {
        return *castle.Defence->damageHandler;
    }
    // Entry i belongs to section i counted from the front, so {0, 0, 1} means that one slot is
    // left in the third.
    static std::vector<int> FreeSlots(const game::bowhold::Castle& castle) {
        std::vector<int> free;
        for (const auto& section : castle.Sections())
            free.push_back(section->AvailableUnitsAmount());
        return free;
    }

    std::shared_ptr<StubUnitFactory> units = std::make_shared<StubUnitFactory>();
    std::shared_ptr<game::bowhold::TargetsProvider> targets =
        std::make_shared<game::bowhold::TargetsProvider>();
    std::shared_ptr<game::bowhold::CastleStructureSettings> structure =
        std::make_shared<game::bowhold::CastleStructureSettings>();
    std::shared_ptr<CountingScheduler> scheduler = std::make_shared<CountingScheduler>();
    std::shared_ptr<corvane::saves::SaveablesRegistry> saveables =
        std::make_shared<corvane::saves::SaveablesRegistry>();
    std::shared_ptr<corvane::currencies::MoneyFactory> money =
        std::make_shared<corvane::currencies::MoneyFactory>();
    // Declared after the instances bound into it, so it is destroyed before the fixture lets go of
    // them.
    engine::Container container;

private:
    std::string previousRoot_;
};

}  // namespace castletest
