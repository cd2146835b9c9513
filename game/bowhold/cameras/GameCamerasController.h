#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/bowhold/cameras/CameraShake.h"
#include "game/bowhold/cameras/CameraType.h"
#include "game/levelbased/levels/Provider.h"

namespace engine {
class CameraBrain;
}

namespace game::bowhold {

class VirtualCamera;
class GameCamerasController;

/// Where plain services find the game scene's cameras controller.
using GameCamerasControllerProvider = levelbased::Provider<GameCamerasController>;

/// Keeps one kind of view live at a time on the game scene's cameras and tells when the main
/// camera's brain has finished blending to it. Registers with its provider before its first
/// frame.
class GameCamerasController : public engine::Component {
public:
    /// Resource paths of the `CameraShake` assets, loaded when the controller wakes.
    std::vector<std::string> shakes;
    /// The scene's cameras, plus those added at run time; each listed once.
    std::vector<engine::Handle<VirtualCamera>> cameras;
    engine::Handle<engine::CameraBrain> mainCamera;

    void Inject(std::shared_ptr<GameCamerasControllerProvider> provider) {
        provider_ = std::move(provider);
    }
    /// Loads `shakes`; a missing or malformed asset is a `ResourceError`.
    void Awake() override;
    void Start() override;

    /// Activates every camera of `type` and hides the others; the last of them becomes
    /// current (none when there is no camera of that type).
    void SwitchCameraTo(CameraType type);
    /// Lists `camera` once, at the end.
    void AddCamera(VirtualCamera& camera);
    /// False when `camera` was not listed.
    bool TryRemoveCamera(const VirtualCamera& camera);
    /// The first camera of `type`; throws `std::runtime_error` when there is none.
    VirtualCamera& GetCamera(CameraType type) const;
    /// Runs `action` once the main camera's brain is not blending, checked from the second
    /// frame after the call on (a switch blends from the frame after it). Dropped with the
    /// controller.
    void ExecuteAfterBlend(std::function<void()> action);
    /// Shakes every live, calm camera with the first shake of `shakeType`; nothing when no
    /// shake has that type.
    void ShakeCamera(CameraShakeType shakeType);

    VirtualCamera* CurrentCamera() const { return current_.Get(); }
    CameraType CurrentCameraType() const { return currentType_; }
    /// The brain on the main camera, or null.
    engine::CameraBrain* Brain() const { return mainCamera.Get(); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("shakes", &GameCamerasController::shakes);
        f.Field("cameras", &GameCamerasController::cameras);
        f.Field("mainCamera", &GameCamerasController::mainCamera);
    }

private:
    static engine::Routine AfterBlend(GameCamerasController* self, std::function<void()> action);

    std::shared_ptr<GameCamerasControllerProvider> provider_;
    std::vector<std::shared_ptr<CameraShake>> loadedShakes_;
    engine::Handle<VirtualCamera> current_;
    CameraType currentType_ = CameraType::None;
};

}  // namespace game::bowhold
