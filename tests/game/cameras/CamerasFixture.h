#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/cameras/GameCamerasController.h"
#include "game/bowhold/cameras/VirtualCamera.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/levelbased/levels/ILevelStateProvider.h"

namespace camerastest {

/// An aim that counts how often it was taken and given back, and drags at `strength`.
struct FakeAim : game::bowhold::IPlayerInput {
    float strength = 0.0f;
    int enables = 0;
    int disables = 0;
    bool enabled = true;

    float Strength() const override { return strength; }
    engine::Vec2 Direction() const override { return engine::Vec2(-1.0f, 0.0f); }
    void Enable() override {
        ++enables;
        enabled = true;
    }
    void Disable() override {
        ++disables;
        enabled = false;
    }
};

/// A level whose state the test sets.
struct FixedLevelState : game::levelbased::ILevelStateProvider {
    game::levelbased::LevelState state = game::levelbased::LevelState::Started;
    game::levelbased::LevelState CurrentState() const override { return state; }
};

/// A main camera with a brain blending in `kBlend` seconds, the cameras controller registered
/// with its provider, and views made on demand; the test assets are the resource root.
class CamerasTest : public enginetest::ManualEngineTest {
protected:
    static constexpr float kBlend = 1.0f;

    CamerasTest() : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(BOWHOLD_TEST_ASSETS);
        engine::GameObject* main = world.CreateObject("Main Camera");
        brain = main->AddComponent<engine::CameraBrain>();
        brain->defaultBlend = {engine::BlendStyle::Linear, kBlend};
        controllerObject = world.CreateObject("Cameras");
        controller = controllerObject->AddComponent<game::bowhold::GameCamerasController>();
        controller->mainCamera = engine::Handle<engine::CameraBrain>(brain);
        controller->Inject(provider);
        Frame();
    }
    ~CamerasTest() override { engine::Resources::SetRoot(previousRoot_); }

    /// An inactive view of `type` at `position`, listed with the controller.
    game::bowhold::VirtualCamera& View(game::bowhold::CameraType type, const std::string& name,
                                       engine::Vec3 position = engine::Vec3(0.0f)) {
        engine::GameObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition(position);
        auto* rig = object->AddComponent<engine::VirtualCamera>();
        auto* view = object->AddComponent<game::bowhold::VirtualCamera>();
        view->type = type;
        view->rigCamera = engine::Handle<engine::VirtualCamera>(rig);
        object->SetActive(false);
        controller->AddCamera(*view);
        return *view;
    }
    engine::Transform& Point(const std::string& name, engine::Vec3 position) {
        engine::GameObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition(position);
        return object->GetTransform();
    }
    /// Frames until the brain has finished its blend (at most `limit`); how many it took.
    int FramesUntilBlendEnds(int limit = 200) {
        int frames = 0;
        do {
            Frame();
            ++frames;
        } while (brain->IsBlending() && frames < limit);
        return frames;
    }

    std::shared_ptr<game::bowhold::GameCamerasControllerProvider> provider =
        std::make_shared<game::bowhold::GameCamerasControllerProvider>();
    engine::CameraBrain* brain = nullptr;
    engine::GameObject* controllerObject = nullptr;
    game::bowhold::GameCamerasController* controller = nullptr;

private:
    std::string previousRoot_;
};

}  // namespace camerastest
