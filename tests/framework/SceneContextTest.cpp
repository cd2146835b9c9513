/*
 * Checks that a SceneContext in the world builds its container from an installer on the same
 * object and injects components before they wake. The fixture attaches one root holding the
 * context, the installer and a consumer, then reads the context through SceneContext::Current().
 * The tests add objects later, advance the engine or destroy objects, and look at what was
 * injected and what the container still resolves.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/SceneContext.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/core/InjectableView.h"

namespace {

struct Score : engine::ITickable {
    int ticks = 0;
    void Tick() override { ++ticks; }
};

struct TestInstaller : engine::MonoInstaller {
    void InstallBindings(engine::Container& container) override {
        // Binds Score both as itself and as ITickable, so the object the test resolves is the one
        // that gets ticked.
        container.BindInterfacesAndSelfTo<Score>();
    }
};

struct JoystickView : corvane::core::InjectableView<JoystickView> {
    std::shared_ptr<Score> score;
    void Inject(std::shared_ptr<Score> s) { score = std::move(s); }
};

struct Consumer : engine::Component {
    std::shared_ptr<Score> score;
    bool injectedBeforeAwake = false;
    void Inject(std::shared_ptr<Score> s) { score = std::move(s); }
    // Recorded here because a pointer checked after attaching could not tell whether injection
    // came before or after Awake.
    void Awake() override { injectedBeforeAwake = score != nullptr; }
};

class SceneContextTest : public ::testing::Test {
protected:
    SceneContextTest() : engine_(Options()) {
        engine::ComponentRegistry::Global().Register<Consumer>("Test.SceneContextConsumer");
        // The object stays detached until its three components are in place. Attaching wakes them
        // together, so the context can find the installer; Current() is therefore read only after
        // Attach.
        auto root = engine_.GetWorld().CreateDetached("context");
        root->AddComponent<engine::SceneContext>();
        root->AddComponent<TestInstaller>();
        root->AddComponent<Consumer>();
        engine_.GetWorld().Attach(std::move(root), nullptr);
        context_ = engine::SceneContext::Current();
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        return options;
    }

    engine::Engine engine_;
    // Not owned: the world owns the component, so the pointer is dead once its object is
    // destroyed.
    engine::SceneContext* context_ = nullptr;
};

TEST_F(SceneContextTest, BuildsTicksAndInjectsTreesInstantiatedLater) {
    ASSERT_NE(context_, nullptr);
    auto score = context_->GetContainer().Resolve<Score>();
    // Three frames of 0.016 give three ticks.
    engine_.Advance(0.016, 3);
    EXPECT_EQ(score->ticks, 3);

    auto later = engine_.GetWorld().CreateDetached("later");
    auto* consumer = later->AddComponent<Consumer>();
    // Attaching is the moment a tree built after the context gets its dependencies.
    engine_.GetWorld().Attach(std::move(later), nullptr);
    EXPECT_TRUE(consumer->injectedBeforeAwake);
}

TEST_F(SceneContextTest, InjectableViewBindsItselfAndIsInjected) {
    // No installer mentions JoystickView, so the binding found below must come from the view
    // itself. The component is added to an object already in the world, without a later Attach.
    auto* view = engine_.GetWorld().CreateObject("joystick")->AddComponent<JoystickView>();
    EXPECT_NE(view->score, nullptr);
    EXPECT_EQ(context_->GetContainer().Resolve<JoystickView>().get(), view);
}

TEST_F(SceneContextTest, DestroyedInjectableViewNoLongerResolvesAndALaterOneDoes) {
    auto& world = engine_.GetWorld();
    auto* first = world.CreateObject("first")->AddComponent<JoystickView>();
    world.DestroyImmediate(&first->GetGameObject());
    // The binding has to go with the view, or the container would hand out a destroyed object and
    // the second view could not take its place.
    EXPECT_EQ(context_->GetContainer().TryResolve<JoystickView>(), nullptr);
    auto* second = world.CreateObject("second")->AddComponent<JoystickView>();
    EXPECT_EQ(context_->GetContainer().Resolve<JoystickView>().get(), second);
}

TEST_F(SceneContextTest, DestroyedContextDisposesAndStopsInjecting) {
    auto* view = engine_.GetWorld().CreateObject("joystick")->AddComponent<JoystickView>();
    engine_.GetWorld().DestroyImmediate(&context_->GetGameObject());
    // The view is destroyed after its context on purpose: its cleanup must cope with a container
    // that no longer exists.
    engine_.GetWorld().DestroyImmediate(&view->GetGameObject());
    EXPECT_EQ(engine::SceneContext::Current(), nullptr);
    auto later = engine_.GetWorld().CreateDetached("later");
    auto* consumer = later->AddComponent<Consumer>();
    engine_.GetWorld().Attach(std::move(later), nullptr);
    EXPECT_FALSE(consumer->injectedBeforeAwake);
}

}  // namespace
