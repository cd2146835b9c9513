/*
 * Checks how the area of a level is put in place, replaced and cleaned up, both by the parent that
 * builds areas from templates and by the one that loads them as scenes. The fixture writes small
 * area files into a temporary folder, makes it the resource root and builds the container in
 * SetUp, so that derived fixtures can add bindings in their constructors. Tests then call SetLevel
 * on a parent and step frames, because destruction and some loading finish later. The last fixture
 * drives the same work through signals, from SwitchingToHome to LevelReadyToStart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "framework/corvane/commands/BindSignalToCommand.h"
#include "game/levelbased/levels/Area.h"
#include "game/levelbased/levels/LevelCommands.h"
#include "game/levelbased/levels/LevelErrors.h"
#include "game/levelbased/levels/Registration.h"
#include "game/levelbased/levels/SceneLevelParent.h"
#include "game/levelbased/levels/TemplateLevelParent.h"
#include "game/levelbased/levels/TemplateLevelsValidator.h"
#include "game/levels/LevelsFixture.h"

namespace levelstest {
namespace {

/// An area component that notes the state provider it was injected with.
class InjectedProbe : public engine::Component {
public:
    void Inject(std::shared_ptr<lb::ILevelStateProvider> states) { this->states = states; }
    std::shared_ptr<lb::ILevelStateProvider> states;
    // The probe has no fields to read from a template, but registration still needs the function.
    template <typename F>
    static void Describe(F&) {}
};

// Uses the id both as the object's name and as its AreaId. Without an Area, the object still has
// the probe, so it is a valid template that merely lacks the wanted component.
std::string AreaObject(const std::string& id, bool withArea = true) {
    std::string components = withArea ? R"({"type": "Area", "fields": {"AreaId": ")" + id +
                                            R"("}}, {"type": "LevelsTest.Probe"})"
                                      : R"({"type": "LevelsTest.Probe"})";
    return R"({"name": ")" + id + R"(", "components": [)" + components + "]}";
}

/// Areas "Meadow" and "Hill" as templates and as scenes, "Bare" (no Area component) as a
/// template, in a resource folder of the test's own.
class LevelParentsTest : public LevelsTest {
protected:
    LevelParentsTest() {
        // Component types are registered under the names the JSON uses, before a template or scene
        // is built from it.
        lb::RegisterLevelComponents();
        engine::ComponentRegistry::Global().Register<InjectedProbe>("LevelsTest.Probe");
        engine::Resources::SetRoot(folder_.Path().string());
        for (const char* id : {"Meadow", "Hill"}) {
            Write("Areas/" + std::string(id) + ".json", AreaObject(id));
            Write("Scenes/" + std::string(id) + ".json",
                  R"({"objects": [)" + AreaObject(id) + "]}");
        }
        Write("Areas/Bare.json", AreaObject("Bare", false));
        levelConfigs = MakeConfigs(0, 3);
        // The first level keeps the area Meadow from MakeConfigs. The third names an area for
        // which no file is written, which the failure tests rely on.
        levelConfigs->LevelConfigs[1].AreaId = "Hill";
        levelConfigs->LevelConfigs[2].AreaId = "Nowhere";
        // The scene that becomes active again once an area scene has been unloaded.
        world.SetActiveScene(&world.AddScene("Game"));
    }
    // Build runs here and not in the constructor, because PrepareLevelTest still adds bindings in
    // its own constructor and those must be in place first. PrepareInitial needs the built
    // container.
    void SetUp() override {
        Build();
        Get<lb::LevelProvider>()->PrepareInitial();
    }
    // The resource root is static and would otherwise keep pointing at this test's temporary
    // folder in later tests.
    ~LevelParentsTest() override { engine::Resources::SetRoot(BOWHOLD_ASSETS); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder_.Path() / path).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when Write returns. An existing file is overwritten.
        std::ofstream(folder_.Path() / path) << text;
    }
    /// A level parent of type P in the game scene, started (so registered).
    template <typename P>
    P& AddParent() {
        auto* object = world.CreateObject("LevelParent");
        P* parent = container.InstantiateComponent<P>(*object);
        Step();
        return *parent;
    }
    // The built level shares its config with the loaded list, so the config is copied before its
    // area is changed. Otherwise one call would alter level 1 for the rest of the test.
    std::shared_ptr<lb::Level> LevelIn(const std::string& area) {
        auto level = Get<lb::ILevelProvider>()->GetLevelByNumber(1);
        level->Config = std::make_shared<configs::LevelConfig>(*level->Config);
        level->Config->AreaId = area;
        return level;
    }
    /// `SetLevel`, with frames until it completes.
    lb::Area* Set(lb::ILevelParent& parent, const std::string& area) {
        engine::Task<void> setting = parent.SetLevel(LevelIn(area));
        // Limited to 20 frames, so that a load that never finishes cannot hang the test.
        for (int i = 0; i < 20 && !setting.IsDone(); ++i)
            Step();
        // Rethrows a failure of SetLevel to the caller, and in that case the step below is not
        // run.
        setting.Result();
        Step();  // the replaced area goes at the end of the frame
        return parent.Area();
    }

    testsupport::TempFolder folder_;
    engine::SceneManager scenes_{engine};
};

TEST_F(LevelParentsTest, ATemplateAreaIsReusedUntilPlayedInAndReplacedForAnotherId) {
    auto& parent = AddParent<lb::TemplateLevelParent>();
    EXPECT_EQ(Get<lb::LevelParentProvider>()->Instance(), &parent);

    lb::Area* meadow = Set(parent, "Meadow");
    ASSERT_NE(meadow, nullptr);
    EXPECT_EQ(meadow->AreaId, "Meadow");
    EXPECT_EQ(meadow->GetTransform().GetParent(), &parent.GetTransform());
    // The probe sits beside the Area component, so this shows that the whole object is injected
    // and not just the Area.
    EXPECT_EQ(meadow->GetComponent<InjectedProbe>()->states, Get<lb::ILevelStateProvider>());
    // The home screen shown again: the untouched instance stays.
    EXPECT_EQ(Set(parent, "Meadow"), meadow);

    // Once the level started, the same area is built anew.
    Fire(lb::LevelStarted{});
    EXPECT_TRUE(parent.IsAreaInstanceUsed());
    // A handle turns false when its object is destroyed, whereas the plain pointer would be left
    // dangling.
    engine::Handle<lb::Area> played = meadow;
    lb::Area* fresh = Set(parent, "Meadow");
    EXPECT_FALSE(parent.IsAreaInstanceUsed());
    EXPECT_NE(fresh, nullptr);
    EXPECT_FALSE(played) << "the played instance is destroyed";

    // Another id replaces the instance at once: the old one goes before the new one is built.
    engine::Handle<lb::Area> old = fresh;
    engine::Task<void> setting = parent.SetLevel(LevelIn("Hill"));
    // No frame has run since the call, so a template area is built within SetLevel itself.
    ASSERT_TRUE(setting.IsDone());
    // Destruction waits for the end of the frame, so at this point the old area may be either
    // marked or already gone.
    EXPECT_TRUE(old->IsDestroying() || !old);
    EXPECT_EQ(parent.Area()->AreaId, "Hill");
    Step();
    EXPECT_FALSE(old);
    // Only the new area is left under the parent.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1u);
}

TEST_F(LevelParentsTest, ForcedRecreationBuildsEveryTime) {
    auto& parent = AddParent<lb::TemplateLevelParent>();
    parent.forceRecreateLevel = true;
    // Held by handle because the second call destroys it; LevelStarted is not fired here, so the
    // flag alone causes the rebuild.
    engine::Handle<lb::Area> first = Set(parent, "Meadow");
    lb::Area* second = Set(parent, "Meadow");
    EXPECT_NE(second, nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->AreaId, "Meadow");
}

TEST_F(LevelParentsTest, AMissingAreaFailsWithItsIdAndIsLookedForAgainNextTime) {
    auto& parent = AddParent<lb::TemplateLevelParent>();
    engine::Handle<lb::Area> meadow = Set(parent, "Meadow");
    try {
        Set(parent, "Nowhere");
        FAIL() << "no template";
    } catch (const lb::AreaError& e) {
        EXPECT_STREQ(e.what(), "Area with id Nowhere wasn't found");
    }
    // The file for Bare exists and loads, so this failure comes after the template was found.
    EXPECT_THROW(Set(parent, "Bare"), lb::AreaError) << "a root without an Area component";
    EXPECT_EQ(parent.Area(), nullptr);
    // Set throws before its own closing step, so the frame that removes the old area is run here.
    Step();
    EXPECT_FALSE(meadow) << "the old area went before the template was looked for";

    // The file appears only after the first failed lookup, so the next call succeeds only if it
    // looks again.
    Write("Areas/Nowhere.json", AreaObject("Nowhere"));
    ASSERT_NE(Set(parent, "Nowhere"), nullptr) << "a failure is not cached";
    EXPECT_EQ(parent.Area()->AreaId, "Nowhere");
}

TEST_F(LevelParentsTest, ASceneAreaIsLoadedAsTheActiveSceneAndAlwaysReloaded) {
    auto& parent = AddParent<lb::SceneLevelParent>();
    EXPECT_EQ(Get<lb::LevelParentProvider>()->Instance(), &parent);

    // A handle, as the second Meadow call has to unload this instance even though no level was
    // started in it.
    engine::Handle<lb::Area> meadow = Set(parent, "Meadow");
    ASSERT_TRUE(meadow);
    EXPECT_EQ(meadow->AreaId, "Meadow");
    EXPECT_EQ(scenes_.GetActiveScene()->GetName(), "Meadow");

    lb::Area* again = Set(parent, "Meadow");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(meadow) << "the same id is unloaded and loaded again";

    EXPECT_EQ(Set(parent, "Hill")->AreaId, "Hill");
    EXPECT_FALSE(scenes_.IsLoaded("Meadow"));

    engine::Task<void> cleaning = parent.TryCleanUp();
    // Cleaning up may take some frames, and the limit keeps a stuck unload from hanging the test.
    for (int i = 0; i < 5 && !cleaning.IsDone(); ++i)
        Step();
    ASSERT_TRUE(cleaning.IsDone());
    EXPECT_EQ(parent.Area(), nullptr);
    EXPECT_FALSE(scenes_.IsLoaded("Hill"));
    EXPECT_EQ(scenes_.GetActiveScene()->GetName(), "Game");

    engine::Task<void> missing = parent.SetLevel(LevelIn("Nowhere"));
    EXPECT_THROW(missing.Result(), std::exception) << "the scene loader's failure";
}

TEST_F(LevelParentsTest, TheValidatorKnowsNoAreas) {
    // Meadow and Hill are reported as well, although their files exist: this validator was given
    // no areas to compare with, so each of the three levels yields a line.
    lb::TemplateLevelsValidator validator;
    EXPECT_EQ(validator.Validate(levelConfigs->LevelConfigs),
              "Level m1: no area Meadow found\nLevel m2: no area Hill found\n"
              "Level m3: no area Nowhere found\n");
}

/// A step after the prepare step notes that its sequence went on.
struct Mark : corvane::commands::Command {
    enginetest::Journal* journal = nullptr;
    void Inject(enginetest::Journal& j) { journal = &j; }
    engine::Task<void> Execute() override {
        journal->Note("went on");
        return engine::CompletedTask();
    }
};

/// `SwitchingToHome` prepares the current level; `PrepareLevel` loads it.
class PrepareLevelTest : public LevelParentsTest {
protected:
    // These bindings are added before SetUp builds the container. The steps bound to
    // SwitchingToHome run in the order given, so Mark notes its text only once the prepare step
    // has completed.
    PrepareLevelTest() {
        container.Bind<enginetest::Journal>().FromInstance(journal);
        corvane::commands::BindSignalToCommand<lb::SwitchingToHome>(container)
            .To<lb::PrepareCurrentLevelCommand>()
            .To<Mark>();
        corvane::commands::BindSignalToCommand<lb::PrepareLevel>(container)
            .To<lb::LoadLevelCommand>();
    }
    void SetUp() override {
        // Must come first: it builds the container that AddParent uses and prepares the initial
        // level.
        LevelParentsTest::SetUp();
        parent = &AddParent<lb::TemplateLevelParent>();
        readySeen = bus->Subscribe<lb::LevelReadyToStart>(
            [this](const lb::LevelReadyToStart& s) { ready.push_back(s.level); });
    }

    enginetest::Journal journal;
    lb::TemplateLevelParent* parent = nullptr;
    std::vector<std::shared_ptr<lb::Level>> ready;
    // Declared after the vector its callback fills, so it is destroyed before that vector.
    engine::Subscription readySeen;
};

TEST_F(PrepareLevelTest, TheCurrentLevelsAreaIsPutInPlaceBeforeItIsAnnouncedReady) {
    // Level 2 is m2, whose area the fixture set to Hill.
    Get<lb::ILevelProvider>()->MoveTo(2);
    Fire(lb::SwitchingToHome{});
    EXPECT_EQ(parent->Area()->AreaId, "Hill") << "in place at once";
    EXPECT_TRUE(ready.empty()) << "announced once every listener saw PrepareLevel";
    Step();
    auto current = Get<lb::ILevelProvider>()->CurrentLevel();
    ASSERT_EQ(ready.size(), 1u);
    // Compares pointers: the announced level is the provider's current one, not a second build of
    // it.
    EXPECT_EQ(ready[0], current);
    ASSERT_NE(parent->Area(), nullptr);
    EXPECT_EQ(parent->Area()->AreaId, "Hill");
    EXPECT_EQ(Get<lb::ILevelStateProvider>()->CurrentState(), lb::LevelState::Prepared);
    // The journal entry shows that the prepare step finished and let the sequence go on.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"went on"}));
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Info, "<color=green>Loading level 2 with id: m2, area: Hill </color>"));
}

TEST_F(PrepareLevelTest, AFailingAreaLeavesThePreparingSequenceWaiting) {
    // Level 3 has the area Nowhere, so loading fails. The prepare step waits for a ready signal
    // that is not sent, which leaves Mark unrun and the state at Preparing, while the error goes
    // to the log.
    Get<lb::ILevelProvider>()->MoveTo(3);
    Fire(lb::SwitchingToHome{});
    // Several frames, so that a ready signal sent late would still be noticed.
    Step(10);
    EXPECT_TRUE(ready.empty());
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(Get<lb::ILevelStateProvider>()->CurrentState(), lb::LevelState::Preparing);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "Area with id Nowhere wasn't found"));

    // The level parent works again for the next preparation.
    Get<lb::ILevelProvider>()->MoveTo(1);
    Fire(lb::SwitchingToHome{});
    Step(2);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(parent->Area()->AreaId, "Meadow");
    // The first preparation is still waiting; the first ready signal released the newer one
    // and the older together, as each waits for the first ready signal after it.
    EXPECT_EQ(journal.Take().size(), 2u);
}

}  // namespace
}  // namespace levelstest
