/*
 * Checks the start-up flow: commands that switch scenes, the splash views, actions queued until
 * the game has started, the loading label and settings read from resources. The command tests bind
 * the signal Go to a sequence that ends in Mark, build the container, fire Go and then read the
 * journal: "mark" is there only once the steps before it have let the sequence go on. Bindings
 * come before Build and Build before Fire. Time moves only through Frames, so a check right after
 * Fire shows what happened without any frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/corvane/commands/BindSignalToCommand.h"
#include "framework/corvane/commands/FromResourceSettings.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/flow/FlowViews.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/flow/SceneCommands.h"
#include "game/flow/Splash.h"

namespace {

using namespace game::flow;

// Carries no data; firing it starts the sequence a test has bound to it.
struct Go {};
struct Journal {
    std::vector<std::string> lines;
};
// The last step of the test sequences. Its line in the journal proves that the sequence got past
// the steps before it.
struct Mark : corvane::commands::Command {
    Journal* journal = nullptr;
    // Called by the container with the bound Journal; the pointer is null until then.
    void Inject(Journal& j) { journal = &j; }
    engine::Task<void> Execute() override {
        journal->lines.push_back("mark");
        // Already finished when returned, so Mark never holds up a sequence itself.
        return engine::CompletedTask();
    }
};

// The default speed of 1.0 differs from the 2.5 and 7.0 expected from the resources, so settings
// that were not loaded show up as a failure.
struct FlowSettings {
    float speed = 1.0f;
    template <typename F>
    static void Describe(F& f) {
        f.Field("speed", &FlowSettings::speed);
    }
};

// An engine, a scene manager over tests/data/Flow and an application-like container.
class FlowTest : public ::testing::Test {
protected:
    FlowTest() : engine_(Options()), scenes_(engine_) {
        engine::Resources::SetRoot(std::string(BOWHOLD_TEST_ASSETS) + "/Flow");
        container_.Bind<engine::SignalBus>().AsSingle();
        // Tests read journal_ directly, so the commands have to write into this very object and
        // not into one the container makes.
        container_.Bind<Journal>().FromInstance(journal_);
        container_.Bind<corvane::core::IFrameRoutineProvider>()
            .To<corvane::core::FrameRoutineProvider>()
            .FromNewComponentOnNewGameObject();
        container_.Bind<ISplash>().To<Splash>();
        container_.BindInterfacesAndSelfTo<GameStartedAwaiter>();
        bus_ = container_.Resolve<engine::SignalBus>();
        // The signals are declared here, ahead of the tests that bind commands to them or fire
        // them.
        bus_->DeclareSignal<Go>();
        bus_->DeclareSignal<GameSceneLoaded>();
    }
    // Goes back to the game's assets, whatever root was set before the test.
    ~FlowTest() override { engine::Resources::SetRoot(BOWHOLD_ASSETS); }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        return options;
    }
    void Load(const char* name) {
        // Additive loading keeps the scenes already there, so several calls build up a set such as
        // Loader, Splash and Extra.
        scenes_.LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        Frames(1);
    }
    // At the default step of 0.05 s, 20 frames make one second.
    void Frames(int n, double dt = 0.05) { engine_.Advance(dt, n); }
    /// A hidden object with splash view `View`, and "Go" bound to init the splash, remove it
    /// and mark; the container is built.
    template <typename View>
    engine::GameObject* HiddenSplash() {
        auto* object = engine_.GetWorld().CreateObject("splash");
        object->AddComponent<View>();
        // Starts hidden, so the tests can see Show turn it on; it also means the splash has to
        // find its view on an inactive object.
        object->SetActive(false);
        corvane::commands::BindSignalToCommand<Go>(container_)
            .To<InitSplashCommand>()
            .To<RemoveSplashCommand>()
            .To<Mark>();
        // Commands bound after this call would come too late, so a test that needs more bindings
        // has to add them before HiddenSplash.
        container_.Build();
        return object;
    }

    engine::ScopedLogCapture log_;
    engine::Engine engine_;
    engine::SceneManager scenes_;
    engine::Container container_;
    std::shared_ptr<engine::SignalBus> bus_;
    Journal journal_;
};

TEST_F(FlowTest, SwitchToGameUnloadsOtherScenesButNeverLoaderOrSplashAndHoldsUntilLoaded) {
    Load("Loader");
    Load("Splash");
    Load("Extra");
    corvane::commands::BindSignalToCommand<Go>(container_).To<SwitchToGameCommand>().To<Mark>();
    container_.Build();
    // Runs the sequence up to its first wait before returning, which is why the empty journal
    // below shows that the switch is holding it.
    bus_->Fire(Go{});
    EXPECT_TRUE(journal_.lines.empty()) << "the sequence waits for the load";
    Frames(20);
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"mark"}));
    EXPECT_TRUE(scenes_.IsLoaded("Loader"));
    EXPECT_TRUE(scenes_.IsLoaded("Splash"));
    EXPECT_FALSE(scenes_.IsLoaded("Extra"));
    EXPECT_EQ(scenes_.GetActiveScene()->GetName(), "Game");
}

TEST_F(FlowTest, NonBlockingSwitchLetsTheSequenceGoOnAtOnce) {
    corvane::commands::BindSignalToCommand<Go>(container_)
        .To<StartGameSceneLoadingCommand>()
        .To<Mark>();
    container_.Build();
    bus_->Fire(Go{});
    // No frame has run since Fire, so the scene load cannot have finished yet, and still Mark was
    // reached.
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"mark"}));
    // The load goes on by itself after the sequence has ended.
    Frames(20);
    EXPECT_TRUE(scenes_.IsLoaded("Game"));
}

TEST_F(FlowTest, UnloadGameSceneHoldsUntilUnloaded) {
    Load("Game");
    corvane::commands::BindSignalToCommand<Go>(container_).To<UnloadGameSceneCommand>().To<Mark>();
    container_.Build();
    bus_->Fire(Go{});
    EXPECT_TRUE(journal_.lines.empty());
    Frames(3);
    EXPECT_FALSE(scenes_.IsLoaded("Game"));
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"mark"}));
}

TEST_F(FlowTest, MissingSplashViewStopsTheSequenceAtItsFirstStep) {
    corvane::commands::BindSignalToCommand<Go>(container_).To<InitSplashCommand>().To<Mark>();
    container_.Build();
    // No splash view exists in this test. The first command fails with a logged error, Mark is not
    // reached, and Fire itself does not throw.
    bus_->Fire(Go{});
    EXPECT_TRUE(journal_.lines.empty());
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error, "No SplashView found"));
}

TEST_F(FlowTest, SimpleSplashShowsAndHidesAtOnceAndRemoveFinishesWithoutWaiting) {
    engine::GameObject* object = HiddenSplash<SimpleSplash>();
    // Init comes before Show because it looks up the view that Show turns on.
    container_.Resolve<ISplash>()->Init();
    container_.Resolve<ISplash>()->Show(0.5f);
    EXPECT_TRUE(object->ActiveSelf());
    // No frames follow: the simple splash hides at once, so all three commands finish inside Fire.
    bus_->Fire(Go{});
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"mark"}));
}

// The loader's splash: the removal the start-up gives it (0.9 s) is a fade of that length, on
// real time, after which the splash is hidden and calls back once.
TEST_F(FlowTest, FadingSplashFadesOutOverTheRemovalsDurationThenHidesAndCallsBack) {
    engine::GameObject* object = HiddenSplash<FadingSplash>();
    auto splash = container_.Resolve<ISplash>();
    splash->Init();
    auto* group = object->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "Init adds the group it fades";
    int shown = 0;
    splash->Show([&] { ++shown; }, 0.5f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(group->alpha, 0.0f);
    // Five frames are 0.25 s, half of the 0.5 s show, so alpha stands at 0.5.
    Frames(5);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    Frames(5);
    // The end of the fade is compared exactly, while values on the way get a tolerance.
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(shown, 1);

    engine_.GetTime().timeScale = 0.0f;  // a paused game does not hold the fade
    bus_->Fire(Go{});
    EXPECT_EQ(journal_.lines, (std::vector<std::string>{"mark"})) << "removal does not wait";
    EXPECT_FALSE(group->blocksRaycasts) << "the game below takes the pointer at once";
    // Nine frames are 0.45 s of the 0.9 s removal, so alpha is back at 0.5. With a time scale of
    // 0, only unscaled time can have moved it.
    Frames(9);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_TRUE(object->ActiveSelf());
    int removed = 0;
    splash->Remove([&] { ++removed; }, 0.9f);  // a second removal takes over the first
    // The second removal goes on from alpha 0.5, so 0.45 s of the 0.9 s fade is left. Eight frames
    // (0.40 s) still show the splash and the ninth (0.45 s) hides it.
    Frames(8);
    EXPECT_TRUE(object->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(removed, 1);
    // Further frames after the end must not call back again.
    Frames(5);
    EXPECT_EQ(removed, 1);

    splash->Show(0.0f);
    EXPECT_EQ(group->alpha, 1.0f) << "no duration shows at once";
    // With no duration the splash hides and calls back inside the call, without a frame, which
    // takes the count from 1 to 2.
    splash->Remove([&] { ++removed; }, 0.0f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(removed, 2);
}

TEST_F(FlowTest, QueuedActionsRunOnceAtTheAnnouncementInOrderLaterOnesAtOnce) {
    container_.Build();
    auto awaiter = container_.Resolve<GameStartedAwaiter>();
    std::vector<int> ran;
    awaiter->ExecuteAfterGameStarted([&] { ran.push_back(1); });
    awaiter->ExecuteAfterGameStarted([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    // The first announcement runs 1 and 2 in order. Action 3 is added after it and runs at once,
    // and the second announcement finds nothing left to run.
    bus_->Fire(GameSceneLoaded{});
    awaiter->ExecuteAfterGameStarted([&] { ran.push_back(3); });
    bus_->Fire(GameSceneLoaded{});
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(FlowTest, FailingQueuedActionStopsTheRestAndKeepsTheQueue) {
    container_.Build();
    auto awaiter = container_.Resolve<GameStartedAwaiter>();
    std::vector<int> ran;
    bool fail = true;
    awaiter->ExecuteAfterGameStarted([&] { ran.push_back(1); });
    awaiter->ExecuteAfterGameStarted([&] {
        if (fail)
            throw std::runtime_error("action failed");
    });
    awaiter->ExecuteAfterGameStarted([&] { ran.push_back(3); });
    // The exception passes through Fire to the caller. Action 1 has run by then, action 3 has not.
    EXPECT_THROW(bus_->Fire(GameSceneLoaded{}), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    fail = false;
    // The whole queue runs again, including action 1 that had already run, so the result is 1,
    // then 1 and 3. Queued actions must therefore bear being run twice after a failure.
    bus_->Fire(GameSceneLoaded{});
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 3}))
        << "the queue was not emptied by the failed announcement";
}

TEST_F(FlowTest, LoadingLabelCyclesDotsAndKeepsItsWidth) {
    auto* object = engine_.GetWorld().CreateObject("label");
    auto* text = object->AddComponent<engine::Text>();
    text->SetText("Loading");
    auto animation = std::make_unique<LoadingAnimation>();
    // The label is set while the test still owns the component, so it is there when the object
    // takes the component over.
    animation->loadingText = text;
    object->AddComponent(std::move(animation), engine::Component::KindOf<LoadingAnimation>());
    std::string dot = LoadingAnimation::InvisibleDot;
    // Read before any frame: adding the component has already put two invisible dots behind the
    // text.
    std::vector<std::string> seen{text->GetText()};
    for (int i = 0; i < 4; ++i) {
        Frames(10);  // 0.5 s
        seen.push_back(text->GetText());
    }
    // Each 0.5 s turns one more dot visible, and after two it starts over. Every text holds two
    // dots, visible or not, which keeps the width the same.
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading" + dot + dot, "Loading." + dot, "Loading..",
                                              "Loading" + dot + dot, "Loading." + dot}));
}

TEST_F(FlowTest, FromResourceSettingsLoadsSettingsByTypeNameUnderThePath) {
    // Three bindings of one type, told apart by id. An empty path gives the same settings as the
    // default path (2.5), while "Settings/Custom" leads to others (7.0).
    corvane::commands::FromResourceSettings(container_.Bind<FlowSettings>().WithId("default"));
    corvane::commands::FromResourceSettings(container_.Bind<FlowSettings>().WithId("empty"), "");
    corvane::commands::FromResourceSettings(container_.Bind<FlowSettings>().WithId("custom"),
                                            "Settings/Custom");
    container_.Build();
    EXPECT_FLOAT_EQ(container_.Resolve<FlowSettings>("default")->speed, 2.5f);
    EXPECT_FLOAT_EQ(container_.Resolve<FlowSettings>("empty")->speed, 2.5f);
    EXPECT_FLOAT_EQ(container_.Resolve<FlowSettings>("custom")->speed, 7.0f);
}

}  // namespace
