#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"

namespace engine {
class VirtualCamera;
}

namespace game::bowhold {

class IPlayerInput;

/// Widens the game camera's lens and moves its follow offset with the bow's strength while
/// the player drags; after a release the view stays where the last drag left it.
class CameraZoomer : public engine::Component {
public:
    engine::Handle<engine::VirtualCamera> rigCamera;
    /// Field of view at full strength, degrees. Default 60.
    float maxZoom = 60.0f;
    /// Field of view at no strength, degrees. Default 50.
    float minZoom = 50.0f;
    /// Degrees per second. Default 2.
    float zoomSpeed = 2.0f;
    /// Metres per second, per axis. Default 2.
    float offsetSpeed = 2.0f;
    /// Follow offset at no strength, metres. Default (4.5, 8.5, -20).
    engine::Vec3 minOffset{4.5f, 8.5f, -20.0f};
    /// Added to `minOffset` at full strength, metres. Default (0, 0, 0).
    engine::Vec3 offsetMaxChange{0.0f};

    void Inject(std::shared_ptr<IPlayerInput> playerInput) { PlayerInput = std::move(playerInput); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float TargetZoom() const { return targetZoom_; }
    engine::Vec3 TargetOffset() const { return targetOffset_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("rigCamera", &CameraZoomer::rigCamera);
        f.Field("maxZoom", &CameraZoomer::maxZoom);
        f.Field("minZoom", &CameraZoomer::minZoom);
        f.Field("zoomSpeed", &CameraZoomer::zoomSpeed, engine::AtLeast{0});
        f.Field("offsetSpeed", &CameraZoomer::offsetSpeed, engine::AtLeast{0});
        f.Field("minOffset", &CameraZoomer::minOffset);
        f.Field("offsetMaxChange", &CameraZoomer::offsetMaxChange);
    }

    std::shared_ptr<IPlayerInput> PlayerInput;

private:
    void OnAimingDrag();

    float targetZoom_ = 0.0f;
    engine::Vec3 targetOffset_{0.0f};
    engine::Subscription drag_;
};

}  // namespace game::bowhold
