/*
 * Drives the switcher through whole volleys and checks which view is live and whether the player
 * may aim. A test hands UpdateCamera one task per arrow and completes those tasks itself through
 * `sources`, so it decides when a shot happens or fails. Once the shots are in, the arrows-cloud
 * view takes over; an arrow's OnStuck then starts a delay, after which the game view returns, and
 * the aim follows when the blend has ended. Other tests cover empty and failed volleys, a level
 * that ends in mid-flight and a castle destroyed before the return.
 */
#include "game/bowhold/cameras/InGameCameraSwitcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/TargetGroup.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/CamerasSettings.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/cameras/CamerasFixture.h"

namespace {

using game::bowhold::Arrow;
using game::bowhold::ArrowType;
using game::bowhold::CameraType;
using game::levelbased::LevelState;
using ArrowTask = engine::Task<engine::Handle<Arrow>>;
using ArrowSource = engine::CompletionSource<engine::Handle<Arrow>>;

/// Counts the resets of the arrow type.
struct CountingArrowTypes : game::bowhold::IArrowsTypeProvider {
    // Starts away from Default, so a reset shows in the type as well as in the counter.
    ArrowType type = ArrowType::Fire;
    int resets = 0;
    ArrowType CurrentArrowType() const override { return type; }
    // The callback is dropped and the subscription is empty, so nobody listening here hears of a
    // type change.
    engine::Subscription OnTypeChanged(std::function<void()>) override { return {}; }
    void SetArrowType(ArrowType t) override { type = t; }
    void ResetArrowType() override {
        ++resets;
        type = ArrowType::Default;
    }
};

/// A castle with the volley camera: the switcher, its aimer and the arrows-cloud view, over a
/// game view and an end view; the game view is live and its blend has ended.
class InGameCameraSwitcherTest : public camerastest::CamerasTest {
protected:
    InGameCameraSwitcherTest() {
        game = &View(CameraType::Game, "Game", {0, 5, -20});
        end = &View(CameraType::End, "End", {20, 10, -30});
        // The volley object, and with it the cloud view, hangs below the castle, so destroying the
        // castle takes the switcher and its camera along.
        castle = world.CreateObject("Castle");
        engine::GameObject* volley = world.CreateObject("Volley", &castle->GetTransform());
        auto* group = volley->AddComponent<engine::TargetGroup>();
        aimer = volley->AddComponent<game::bowhold::CameraAimer>();
        aimer->TargetGroup = engine::Handle<engine::TargetGroup>(group);
        cloud = &CloudView(*volley);
        switcher = volley->AddComponent<game::bowhold::InGameCameraSwitcher>();
        switcher->cameraAimer = engine::Handle<game::bowhold::CameraAimer>(aimer);
        switcher->arrowsCloudCamera = engine::Handle<game::bowhold::VirtualCamera>(cloud);
        // Settings are left at their defaults, so the waits in the tests rest on the default delay
        // after a stick, which they take as 0.5 s.
        switcher->Inject(provider, settings, arrowTypes, aim, {levelState});
        controller->SwitchCameraTo(CameraType::Game);
        // The switch to the game view may itself blend. Letting it finish here means that a blend
        // seen later in a test belongs to that test's own switch.
        FramesUntilBlendEnds();
        Frames(2);
    }

    game::bowhold::VirtualCamera& CloudView(engine::GameObject& parent) {
        engine::GameObject* object = world.CreateObject("ArrowsCloud", &parent.GetTransform());
        auto* rig = object->AddComponent<engine::VirtualCamera>();
        rig->SetTargets(&parent.GetTransform());
        rig->followOffset = {0, 10, -25};
        auto* view = object->AddComponent<game::bowhold::VirtualCamera>();
        view->type = CameraType::ArrowsCloud;
        view->rigCamera = engine::Handle<engine::VirtualCamera>(rig);
        // The view starts inactive, yet the controller must still know it: the first test looks it
        // up before any volley has begun.
        object->SetActive(false);
        return *view;
    }

    Arrow& NewArrow(float x) {
        engine::GameObject* object = world.CreateObject("Arrow");
        object->GetTransform().SetPosition({x, 10, 0});
        return *object->AddComponent<Arrow>();
    }
    /// `count` arrows whose tasks the test completes.
    void Pending(int count) {
        // Arrows and sources grow together, so index i names the same shot in both. The arrows
        // stand at x = 0, 5, 10 and so on, giving the target group distinct positions to frame.
        for (int i = 0; i < count; ++i) {
            arrows.push_back(&NewArrow(5.0f * static_cast<float>(i)));
            sources.emplace_back();
        }
    }
    std::vector<ArrowTask> Tasks() const {
        // The tasks are handed out while the sources stay in the fixture, so a test can still
        // complete or fail a shot after UpdateCamera has begun to wait.
        std::vector<ArrowTask> tasks;
        for (const ArrowSource& source : sources)
            tasks.push_back(source.GetTask());
        return tasks;
    }
    void Shoot(size_t i) { sources.at(i).TrySetResult(engine::Handle<Arrow>(arrows.at(i))); }
    /// A volley of `count` arrows already shot.
    engine::Task<void> Volley(int count) {
        // Completing the tasks before the call means UpdateCamera has nothing to wait for, so the
        // task it returns can be done already, without a frame in between.
        Pending(count);
        for (size_t i = 0; i < sources.size(); ++i)
            Shoot(i);
        return switcher->UpdateCamera(Tasks());
    }
    static void Stick(Arrow& arrow) { arrow.OnStuck.Invoke(); }
    /// Frames of `seconds` of game time.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }
    CameraType Current() const { return controller->CurrentCameraType(); }

    std::shared_ptr<game::bowhold::CamerasSettings> settings =
        std::make_shared<game::bowhold::CamerasSettings>();
    std::shared_ptr<CountingArrowTypes> arrowTypes = std::make_shared<CountingArrowTypes>();
    std::shared_ptr<camerastest::FakeAim> aim = std::make_shared<camerastest::FakeAim>();
    std::shared_ptr<camerastest::FixedLevelState> levelState =
        std::make_shared<camerastest::FixedLevelState>();
    // This member shares its name with the namespace. Lookup of a name before `::` ignores data
    // members, so `game::bowhold` still means the namespace inside the class.
    game::bowhold::VirtualCamera* game = nullptr;
    game::bowhold::VirtualCamera* end = nullptr;
    game::bowhold::VirtualCamera* cloud = nullptr;
    engine::GameObject* castle = nullptr;
    game::bowhold::CameraAimer* aimer = nullptr;
    game::bowhold::InGameCameraSwitcher* switcher = nullptr;
    // Plain pointers to components that live in the test's world; clearing the vector forgets the
    // arrows but does not destroy them.
    std::vector<Arrow*> arrows;
    std::vector<ArrowSource> sources;
};

TEST_F(InGameCameraSwitcherTest, TheArrowsCloudCameraJoinsTheControllerWhileTheSwitcherLives) {
    EXPECT_EQ(&controller->GetCamera(CameraType::ArrowsCloud), cloud);
    world.Destroy(castle);
    // The lookup is tried only after a frame, which gives the destruction time to take effect.
    Frame();
    EXPECT_THROW(controller->GetCamera(CameraType::ArrowsCloud), std::runtime_error);
}

TEST_F(InGameCameraSwitcherTest, GameViewReturnsTheDelayAfterTheFirstStickAndAimOnlyAfterTheBlend) {
    engine::Task<void> update = Volley(2);
    EXPECT_TRUE(update.IsDone());
    EXPECT_EQ(Current(), CameraType::ArrowsCloud);
    EXPECT_FALSE(aim->enabled);
    EXPECT_EQ(aimer->Group().members.size(), 2u) << "the cloud frames every arrow";
    Wait(0.3);

    Stick(*arrows[0]);
    Wait(0.48);
    EXPECT_EQ(Current(), CameraType::ArrowsCloud) << "not before afterStuckDelay";
    // The second stick comes 0.48 s after the first. The return is due at 0.5 s and is seen at
    // 0.52 s; a delay restarted by this stick would hold the cloud view until 0.98 s.
    Stick(*arrows[1]);
    Wait(0.04);
    EXPECT_EQ(Current(), CameraType::Game) << "0.5 s after the first stick, whatever the second";
    EXPECT_TRUE(aimer->Group().members.empty());
    // The current camera type changes at the switch itself, while the brain needs a frame to start
    // blending. Without this frame the loop below could be skipped and prove nothing.
    Frame();
    ASSERT_TRUE(brain->IsBlending());
    while (brain->IsBlending()) {
        EXPECT_FALSE(aim->enabled) << "no aim during the blend back";
        Frame();
    }
    Frames(2);
    EXPECT_TRUE(aim->enabled);
    // Long enough for a return started by the second stick to run its delay and show up as a
    // second enable.
    Wait(1.0);
    EXPECT_EQ(aim->enables, 1) << "the later stick started no second return";
    EXPECT_EQ(Current(), CameraType::Game);
}

TEST_F(InGameCameraSwitcherTest, TheCloudIsChosenOnlyOnceEveryArrowWasShot) {
    Pending(3);
    engine::Task<void> update = switcher->UpdateCamera(Tasks());
    EXPECT_FALSE(aim->enabled) << "the aim goes at once";
    Shoot(1);
    Frame();
    // Arrow 1 has been shot, but the switcher is still waiting for arrow 0, so it has not
    // collected anything yet.
    EXPECT_TRUE(switcher->Arrows().empty()) << "awaited in list order";
    Shoot(0);
    // No frame runs between the shot and this check: completing task 0 resumes the switcher at
    // once, and it picks up arrow 1, already finished, in the same go.
    EXPECT_EQ(switcher->Arrows().size(), 2u);
    EXPECT_EQ(Current(), CameraType::Game);
    EXPECT_EQ(arrowTypes->resets, 0);
    Shoot(2);
    EXPECT_TRUE(update.IsDone());
    EXPECT_EQ(Current(), CameraType::ArrowsCloud);
    EXPECT_EQ(switcher->Arrows().size(), 3u);
    EXPECT_EQ(aimer->Group().members.size(), 3u);
    EXPECT_EQ(arrowTypes->resets, 1);
    EXPECT_EQ(arrowTypes->type, ArrowType::Default);
}

TEST_F(InGameCameraSwitcherTest,
       AnArrowStuckBeforeTheLastShotReturnsOnceAndTheLaterArrowsOnceMore) {
    Pending(2);
    engine::Task<void> update = switcher->UpdateCamera(Tasks());
    Shoot(0);
    Stick(*arrows[0]);
    // This passes the 0.5 s delay while the second shot is still pending, so the first return is
    // over before the volley is complete.
    Wait(0.6);
    EXPECT_EQ(Current(), CameraType::Game);
    Shoot(1);
    EXPECT_EQ(Current(), CameraType::ArrowsCloud);
    Stick(*arrows[1]);
    Wait(0.6);
    EXPECT_EQ(Current(), CameraType::Game);
    FramesUntilBlendEnds();
    Frames(2);
    // One enable for the early return and one for the return after the last arrow.
    EXPECT_EQ(aim->enables, 2);
    EXPECT_TRUE(aim->enabled);
}

TEST_F(InGameCameraSwitcherTest, OnceTheLevelEndsTheEndViewStaysAndTheAimStillComesBack) {
    const struct {
        const char* name;
        LevelState state;
        bool shotBeforeTheEnd;
    } cases[] = {
        {"completing, stuck after the end began", LevelState::Completing, true},
        {"failing, stuck after the end began", LevelState::Failing, true},
        {"failing, last arrow shot after the end began", LevelState::Failing, false},
        {"the next level preparing", LevelState::Preparing, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        levelState->state = LevelState::Started;
        controller->SwitchCameraTo(CameraType::Game);
        // The rows share one fixture. Emptying both vectors makes indices 0 and 1 mean this row's
        // arrows again.
        arrows.clear();
        sources.clear();
        Pending(2);
        // The enable counter runs on across the rows, so each row compares against its own
        // starting value.
        const int enables = aim->enables;
        engine::Task<void> update = switcher->UpdateCamera(Tasks());
        Shoot(0);
        if (c.shotBeforeTheEnd)
            Shoot(1);
        levelState->state = c.state;
        controller->SwitchCameraTo(CameraType::End);
        // Runs in each row. Where arrow 1 was already shot, the source is complete and the Try
        // call leaves it as it is; in the other row this is the shot that ends the wait after the
        // end view is live.
        Shoot(1);
        EXPECT_TRUE(update.IsDone());
        Stick(*arrows[1]);
        Wait(0.6);
        EXPECT_EQ(Current(), CameraType::End);
        EXPECT_TRUE(end->IsActive());
        EXPECT_EQ(aim->enables, enables + 1);
        EXPECT_TRUE(aim->enabled);
        FramesUntilBlendEnds();
    }
}

TEST_F(InGameCameraSwitcherTest, AVolleyWithoutArrowsGivesTheAimBackAtOnce) {
    engine::Task<void> update = switcher->UpdateCamera({});
    EXPECT_TRUE(update.IsDone());
    EXPECT_EQ(aim->disables, 1);
    EXPECT_EQ(aim->enables, 1);
    EXPECT_TRUE(aim->enabled);
    EXPECT_EQ(Current(), CameraType::Game);
    EXPECT_EQ(arrowTypes->type, ArrowType::Fire) << "nothing was shot, the chosen type stays";
}

TEST_F(InGameCameraSwitcherTest, AFailedShotFailsTheTaskAfterTheArrowsThatFlewAreFollowed) {
    Pending(2);
    engine::Task<void> update = switcher->UpdateCamera(Tasks());
    sources[0].TrySetException(std::make_exception_ptr(std::runtime_error("the archer died")));
    // The failure of the first task must not stop the switcher from waiting for the second, or
    // this arrow would fly without a camera following it.
    Shoot(1);
    ASSERT_TRUE(update.IsFailed());
    EXPECT_THROW(update.Result(), std::runtime_error);
    EXPECT_EQ(Current(), CameraType::ArrowsCloud);
    EXPECT_EQ(switcher->Arrows().size(), 1u);
    Stick(*arrows[1]);
    Wait(0.6);
    FramesUntilBlendEnds();
    Frames(2);
    EXPECT_TRUE(aim->enabled);
}

TEST_F(InGameCameraSwitcherTest, AVolleyWhoseEveryShotFailedGivesTheAimBack) {
    Pending(1);
    engine::Task<void> update = switcher->UpdateCamera(Tasks());
    sources[0].TrySetException(std::make_exception_ptr(std::runtime_error("the archer died")));
    EXPECT_TRUE(update.IsFailed());
    // With no arrow in flight there will be no stick to trigger a return, so the aim has to come
    // back as the task fails.
    EXPECT_TRUE(aim->enabled);
    EXPECT_EQ(Current(), CameraType::Game);
}

TEST_F(InGameCameraSwitcherTest, ACastleGoneMidVolleyGivesTheAimBack) {
    engine::Task<void> update = Volley(1);
    Stick(*arrows[0]);
    // The castle goes while the delay after the stick is still running. The aim must come back
    // exactly once all the same, since the player would otherwise be left unable to shoot.
    world.Destroy(castle);
    Wait(0.6);
    EXPECT_TRUE(aim->enabled);
    EXPECT_EQ(aim->enables, 1);
}

}  // namespace
