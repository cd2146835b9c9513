/*
 * Checks that scene loads and unloads are accepted or refused at the call but take effect in the
 * next frame. Each test queues operations on a `SceneManager`, pumps a frame and looks at the
 * world, the active scene and the returned `AsyncOperation`. The instantiate hook counts objects
 * coming into the world, and the shared journal shows Awake and OnDestroy of `Health` components.
 * The fixture's `scenes` is also what `ChainLoader` reaches through `SceneManager::Get` from
 * inside a load.
 */
#include "engine/resources/SceneManager.h"

#include <gtest/gtest.h>

#include "ResourceFixtures.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneError;
using enginetest::Health;
using enginetest::ResourceJournal;
using enginetest::ResourceTest;

class SceneManagerTest : public ResourceTest {
protected:
    SceneManagerTest() {
        world.SetInstantiateHook([this](engine::GameObject&) { ++hookCalls; });
    }
    // `ASSERT_TRUE` leaves only this helper, not the calling test, and needs the void return type.
    void LoadNow(const char* name, LoadSceneMode mode) {
        engine::AsyncOperation op = scenes.LoadSceneAsync(name, mode);
        Frame();
        ASSERT_TRUE(op.IsDone());
    }
    engine::SceneManager scenes{engine};
    int hookCalls = 0;
};

TEST_F(SceneManagerTest, LoadBuildsAtOnceAndAttachesInTheNextFrame) {
    engine::AsyncOperation op = scenes.LoadSceneAsync("Alpha", LoadSceneMode::Additive);
    EXPECT_FALSE(op.IsDone());
    EXPECT_FALSE(scenes.IsLoaded("Alpha"));
    EXPECT_EQ(world.ObjectCount(), 0u);
    // The hook must not run for a scene that is still waiting to be attached; it runs during the
    // next frame.
    EXPECT_EQ(hookCalls, 0);

    Frame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FLOAT_EQ(op.Progress(), 1.0f);
    engine::Scene* alpha = scenes.GetSceneByName("Alpha");
    ASSERT_NE(alpha, nullptr);
    ASSERT_EQ(alpha->Roots().size(), 2u);
    EXPECT_EQ(hookCalls, 2);
    // The " gate" suffix proves that references between objects are set before Awake runs. `bar`
    // is unset, so it adds nothing.
    EXPECT_EQ(ResourceJournal().Take(), std::vector<std::string>{"awake A1 gate"});
    // Additive keeps the active scene.
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Default");
    scenes.SetActiveScene("Alpha");
    EXPECT_EQ(scenes.GetActiveScene(), alpha);
}

TEST_F(SceneManagerTest, BadSceneFilesThrowAtOnceAndQueueNothing) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Missing", "Scenes/Missing.json"},
        {"Broken", "Scenes/Broken.json: object 'B2', field 'layer': expected an integer"},
    };
    for (const auto& c : cases) {
        // Single mode makes a wrongly queued load visible: the frame below would replace the
        // "Default" scene.
        std::string message =
            ErrorOf([&] { scenes.LoadSceneAsync(c.name, LoadSceneMode::Single); });
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    Frame();
    EXPECT_EQ(scenes.PendingCount(), 0u);
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Default");
}

TEST_F(SceneManagerTest, UnloadDestroysTheObjectsInTheNextFrame) {
    LoadNow("Alpha", LoadSceneMode::Additive);
    // Drops the Awake note of the load, so that only the unload is left to compare.
    ResourceJournal().Take();
    engine::AsyncOperation op = scenes.UnloadSceneAsync("Alpha");
    EXPECT_FALSE(op.IsDone());
    EXPECT_TRUE(scenes.IsLoaded("Alpha"));

    Frame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(scenes.IsLoaded("Alpha"));
    EXPECT_EQ(world.ObjectCount(), 0u);
    // Only A1 appears, although Alpha has two roots: the note comes from a `Health` component, not
    // from each destroyed object.
    EXPECT_EQ(ResourceJournal().Take(), std::vector<std::string>{"destroy A1"});
}

TEST_F(SceneManagerTest, SingleReplacesEveryOtherSceneButKeepsDontDestroyOnLoad) {
    engine::GameObject* keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    // Belongs to the "Default" scene and goes with it, while `keeper` has been taken out of reach
    // of scene changes.
    world.CreateObject("doomed");
    LoadNow("Alpha", LoadSceneMode::Additive);

    LoadNow("Beta", LoadSceneMode::Single);
    EXPECT_FALSE(scenes.IsLoaded("Alpha"));
    EXPECT_FALSE(scenes.IsLoaded("Default"));
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Beta");
    EXPECT_EQ(world.Find("keeper"), keeper);
    EXPECT_EQ(world.Find("doomed"), nullptr);
    // The two are `keeper` and B1.
    EXPECT_EQ(world.ObjectCount(), 2u);

    // Single loading of a loaded scene builds it afresh.
    engine::GameObject* oldRoot = world.Find("B1");
    LoadNow("Beta", LoadSceneMode::Single);
    EXPECT_NE(world.Find("B1"), nullptr);
    EXPECT_NE(world.Find("B1"), oldRoot);
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(SceneManagerTest, OperationsAreCheckedAgainstTheStateAfterTheQueuedOnes) {
    EXPECT_THROW(scenes.UnloadSceneAsync("Alpha"), SceneError);
    EXPECT_THROW(scenes.SetActiveScene("Alpha"), SceneError);
    scenes.LoadSceneAsync("Alpha", LoadSceneMode::Additive);
    // Alpha is not loaded yet, but the queued load already counts, so a second one is refused. For
    // the same reason the unload below is accepted once and then refused, after which a load is
    // valid again.
    EXPECT_THROW(scenes.LoadSceneAsync("Alpha", LoadSceneMode::Additive), SceneError);
    engine::AsyncOperation unload = scenes.UnloadSceneAsync("Alpha");
    EXPECT_THROW(scenes.UnloadSceneAsync("Alpha"), SceneError);
    engine::AsyncOperation reload = scenes.LoadSceneAsync("Alpha", LoadSceneMode::Additive);

    Frame();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_TRUE(reload.IsDone());
    EXPECT_TRUE(scenes.IsLoaded("Alpha"));
    // Load, unload and load all ran in one frame, leaving one copy of Alpha with its two objects,
    // not four.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

/// Loads "Beta" from its Awake, that is while the scene queue runs.
struct ChainLoader : engine::Component {
    // The scene loader creates the component, so the test has no pointer to it and gets the
    // operation through this static.
    static engine::AsyncOperation& Queued() {
        static engine::AsyncOperation op;
        return op;
    }
    void Awake() override {
        Queued() = engine::SceneManager::Get().LoadSceneAsync("Beta", LoadSceneMode::Additive);
    }
};

TEST_F(SceneManagerTest, OperationQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    // Has to come before the load, since components are created by their registered name.
    engine::ComponentRegistry::Global().Register<ChainLoader>("Test.ChainLoader");
    LoadNow("Chain", LoadSceneMode::Additive);
    // Beta was queued while the frame was working through the queue. It must stay there until the
    // next frame instead of extending the current run.
    EXPECT_FALSE(ChainLoader::Queued().IsDone());
    EXPECT_FALSE(scenes.IsLoaded("Beta"));
    Frame();
    EXPECT_TRUE(ChainLoader::Queued().IsDone());
    EXPECT_TRUE(scenes.IsLoaded("Beta"));
}

}  // namespace
