#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "framework/vexmoor/input/JoystickPositionProvider.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"

namespace game::bowhold {

/// Puts the aiming joystick's drawing on the current level's bow.
class ShootingAnchorPositionProvider : public vexmoor::input::JoystickPositionProvider {
public:
    /// Follow the bow every frame (the game camera moves). Default true.
    bool updateEachFrame = true;

    void Inject(std::shared_ptr<ILevelViewProvider> levelViewProvider);

    bool RequiresUpdating() const override { return updateEachFrame; }
    /// The main camera's pixel position (origin bottom left) of the level castle's bow anchor.
    /// Throws `std::runtime_error` when there is no main camera, level, castle or bow.
    engine::Vec2 GetOriginPosition() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("updateEachFrame", &ShootingAnchorPositionProvider::updateEachFrame);
    }

private:
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
};

}  // namespace game::bowhold
