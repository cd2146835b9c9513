#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {
class Text;
}

namespace game::bowhold {

class IPlayerInput;
class LastShootParametersView;

/// Strength of the aim in whole percent, truncated: 0.999 reads 99.
int ShotForce(float strength);
/// Elevation of the aim in whole degrees, truncated: the angle between `direction` and the
/// left axis, negative when the aim points up (y > 0). The zero vector reads 90.
int ShotAngle(engine::Vec2 direction);

/// The live read-out of a drag: shown while the player aims, with the strength and angle
/// labels following the joystick; on release it hands the last values to
/// `lastShootParametersView` and hides again.
class ShootParametersView : public engine::Component {
public:
    engine::Handle<LastShootParametersView> lastShootParametersView;
    engine::Handle<engine::Text> force;
    engine::Handle<engine::Text> angle;
    /// Taken from the labels' authored texts before the first frame; {0} is the value.
    std::string forceFormat;
    std::string angleFormat;

    void Inject(std::shared_ptr<IPlayerInput> playerInput) {
        playerInput_ = std::move(playerInput);
    }
    void Start() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("lastShootParametersView", &ShootParametersView::lastShootParametersView);
        f.Field("force", &ShootParametersView::force);
        f.Field("angle", &ShootParametersView::angle);
    }

private:
    void UpdateLabels();
    void OnShotEnded();

    std::shared_ptr<IPlayerInput> playerInput_;
    engine::Subscription started_;
    engine::Subscription dragged_;
    engine::Subscription ended_;
};

}  // namespace game::bowhold
