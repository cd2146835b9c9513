/*
 * Looks up the current level's castle and its bow on each call, then projects the bow's anchor
 * through the main camera. Nothing is cached, so a new level or a moved camera shows in the next
 * result.
 */
#include "game/bowhold/shooting/ShootingAnchorPositionProvider.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/shooting/ShootingControl.h"

namespace game::bowhold {

void ShootingAnchorPositionProvider::Inject(std::shared_ptr<ILevelViewProvider> levelViewProvider) {
    levelViewProvider_ = std::move(levelViewProvider);
}

engine::Vec2 ShootingAnchorPositionProvider::GetOriginPosition() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr)
        throw std::runtime_error("The joystick's bow position needs a main camera");
    // A null at any link of this chain carries through to `control`, so the one check below covers
    // them all.
    const LevelView* level = levelViewProvider_ ? levelViewProvider_->Level() : nullptr;
    const Castle* castle = level != nullptr ? level->Castle() : nullptr;
    const ShootingControl* control =
        castle != nullptr ? castle->GetComponent<ShootingControl>() : nullptr;
    if (control == nullptr)
        throw std::runtime_error("The joystick's bow position needs a level with a castle's bow");
    const engine::Vec2 screen = engine::Screen::Size();
    // The projection takes the current screen size, so a resize needs no extra handling; the third
    // component is dropped.
    const engine::Vec3 pixel =
        camera->WorldToScreenPoint(control->ShootingAnchor().Position(), screen.x, screen.y);
    return {pixel.x, pixel.y};
}

}  // namespace game::bowhold
