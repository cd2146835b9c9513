/*
 * Checks the observer that adds newly installed castle sections to a camera aimer's group. Init
 * gives it the castle and the aimer to work with, after which two kinds of events drive it: a
 * section being installed in that castle, and a level signal arriving on the bus. The tests cause
 * these events and then look at the group's members.
 */
#include "game/bowhold/cameras/CastleSectionsObserver.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ManualEngine.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/SignalBus.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleSection.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using game::bowhold::Castle;
using game::bowhold::CastleSection;

class CastleSectionsObserverTest : public enginetest::ManualEngineTest {
protected:
    CastleSectionsObserverTest() {
        // The level signals are declared on the bus before Initialize starts the observer that
        // listens to it.
        game::levelbased::DeclareLevelSignals(*bus);
        engine::GameObject* framing = world.CreateObject("Framing");
        aimer = framing->AddComponent<game::bowhold::CameraAimer>();
        aimer->TargetGroup =
            engine::Handle<engine::TargetGroup>(framing->AddComponent<engine::TargetGroup>());
        observer.Initialize();
    }
    Castle& NewCastle() { return *world.CreateObject("Castle")->AddComponent<Castle>(); }
    CastleSection& Install(Castle& castle) {
        engine::GameObject* object = world.CreateObject("Section", &castle.GetTransform());
        auto* section = object->AddComponent<CastleSection>();
        castle.InstallSection(*section);
        return *section;
    }
    // FindMember gives an index, negative when the section is absent, so 0 counts as found.
    bool Framed(const CastleSection& section) const {
        return aimer->Group().FindMember(section.GetTransform()) >= 0;
    }

    // Declared before the observer, which is constructed from it; members are initialised in the
    // order they are declared.
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    game::bowhold::CastleSectionsObserver observer{bus};
    game::bowhold::CameraAimer* aimer = nullptr;
};

TEST_F(CastleSectionsObserverTest, SectionsInstalledAfterInitJoinTheFramingUntilTheLevelEnds) {
    Castle& castle = NewCastle();
    CastleSection& built = Install(castle);
    observer.Init(castle, *aimer);
    EXPECT_FALSE(Framed(built)) << "the home command frames what was built";

    CastleSection& bought = Install(castle);
    EXPECT_TRUE(Framed(bought));
    EXPECT_EQ(aimer->Group().members.at(0).weight, aimer->focusWeight);

    bus->FireWithInterfaces(game::levelbased::LevelFailed{});
    EXPECT_TRUE(aimer->Group().members.empty());
}

TEST_F(CastleSectionsObserverTest, OnlyTheLastCastleGivenIsFollowed) {
    Castle& first = NewCastle();
    observer.Init(first, *aimer);
    // The second Init replaces the first, so a section installed later in the first castle goes
    // unframed.
    Castle& second = NewCastle();
    observer.Init(second, *aimer);
    CastleSection& old = Install(first);
    CastleSection& fresh = Install(second);
    EXPECT_FALSE(Framed(old));
    EXPECT_TRUE(Framed(fresh));
}

TEST_F(CastleSectionsObserverTest, AGoneAimerIsLeftAlone) {
    Castle& castle = NewCastle();
    observer.Init(castle, *aimer);
    world.Destroy(&aimer->GetGameObject());
    Frame();
    // With a live aimer, a new section and the level's end would both change its group; here the
    // test passes by getting past them.
    Install(castle);
    bus->FireWithInterfaces(game::levelbased::LevelCompleted{});
    SUCCEED() << "nothing touched the destroyed aimer";
}

}  // namespace
