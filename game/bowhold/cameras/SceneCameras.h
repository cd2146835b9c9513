#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bowhold/cameras/GameCamerasController.h"

namespace game::bowhold {

class VirtualCamera;

/// Hands the views of a placed area to the game scene's cameras controller as soon as it wakes
/// (the level's camera commands may switch in that very frame) and takes them back when the
/// area goes, so each level brings its own camera set. Throws `std::runtime_error` on waking
/// when the game scene has no cameras controller.
class SceneCameras : public engine::Component {
public:
    std::vector<engine::Handle<VirtualCamera>> cameras;

    void Inject(std::shared_ptr<GameCamerasControllerProvider> controllerProvider) {
        controllerProvider_ = std::move(controllerProvider);
    }
    void Awake() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("cameras", &SceneCameras::cameras);
    }

private:
    std::shared_ptr<GameCamerasControllerProvider> controllerProvider_;
};

}  // namespace game::bowhold
