#pragma once

#include <memory>

#include "framework/corvane/commands/LockableCommand.h"
#include "game/bowhold/cameras/CameraType.h"
#include "game/bowhold/cameras/GameCamerasController.h"

namespace engine {
class Transform;
}

namespace game::bowhold {

class ILevelViewProvider;

/// Makes the views of `CameraType()` live and points the new current camera at `Target()`;
/// the previous camera lets go of its targets. With `ShouldBlock()` the sequence goes on only
/// once the blend to the new view has ended. Throws `std::runtime_error` when the game scene
/// has no cameras controller, or the target it needs is missing.
class SwitchCamera : public corvane::commands::LockableCommand {
public:
    explicit SwitchCamera(std::shared_ptr<GameCamerasControllerProvider> controllerProvider)
        : controllerProvider_(std::move(controllerProvider)) {}

protected:
    virtual bowhold::CameraType CameraType() const = 0;
    virtual engine::Transform* Target() = 0;
    virtual bool ShouldBlock() const { return false; }
    void ExecuteSync() override;

private:
    std::shared_ptr<GameCamerasControllerProvider> controllerProvider_;
    /// Tells the after-blend wait, which can outlive a dropped command, whether it still lives.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

/// A switch whose target is found in the current level's view.
class LevelCameraSwitch : public SwitchCamera {
public:
    LevelCameraSwitch(std::shared_ptr<GameCamerasControllerProvider> controllerProvider,
                      std::shared_ptr<ILevelViewProvider> levelViewProvider)
        : SwitchCamera(std::move(controllerProvider)),
          levelViewProvider_(std::move(levelViewProvider)) {}

protected:
    const ILevelViewProvider& LevelViews() const { return *levelViewProvider_; }

private:
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
};

/// Frames the castle: refills the castle aimer with every installed section first.
class SwitchToHomeCamera : public LevelCameraSwitch {
public:
    using LevelCameraSwitch::LevelCameraSwitch;

protected:
    bowhold::CameraType CameraType() const override { return CameraType::Home; }
    engine::Transform* Target() override;
};

/// Sweeps over the enemies parent.
class SwitchToPreviewCamera : public LevelCameraSwitch {
public:
    using LevelCameraSwitch::LevelCameraSwitch;

protected:
    bowhold::CameraType CameraType() const override { return CameraType::Preview; }
    engine::Transform* Target() override;
};

/// Stands behind the bow (the parent of the castle's shooting anchor); blocks until the
/// blend has ended.
class SwitchToGameCamera : public LevelCameraSwitch {
public:
    using LevelCameraSwitch::LevelCameraSwitch;

protected:
    bowhold::CameraType CameraType() const override { return CameraType::Game; }
    engine::Transform* Target() override;
    bool ShouldBlock() const override { return true; }
};

/// The end view, without look-at or follow target.
class SwitchToEndCamera : public SwitchCamera {
public:
    using SwitchCamera::SwitchCamera;

protected:
    bowhold::CameraType CameraType() const override { return CameraType::End; }
    engine::Transform* Target() override { return nullptr; }
};

}  // namespace game::bowhold
