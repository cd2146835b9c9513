/*
 * Carries out the camera switches. A shared ExecuteSync asks the concrete command for its target,
 * releases the previous camera, activates the views of the wanted type and aims the new current
 * one. The Require helpers turn a missing controller, level, castle or aimer into an exception
 * that names what is absent.
 */
#include "game/bowhold/cameras/CameraCommands.h"

#include <stdexcept>

#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/VirtualCamera.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/shooting/ShootingControl.h"

namespace game::bowhold {
namespace {

GameCamerasController& RequireController(const GameCamerasControllerProvider& provider) {
    if (GameCamerasController* controller = provider.Instance())
        return *controller;
    throw std::runtime_error("No cameras controller in the game scene: the views cannot switch");
}

LevelView& RequireLevel(const ILevelViewProvider& provider) {
    if (LevelView* view = provider.Level())
        return *view;
    throw std::runtime_error("No level view is in place: the camera has nothing to show");
}

Castle& RequireCastle(const ILevelViewProvider& provider) {
    if (Castle* castle = RequireLevel(provider).Castle())
        return *castle;
    throw std::runtime_error("The level's castle was not built: the camera has nothing to frame");
}

CameraAimer& RequireAimer(Castle& castle) {
    if (auto* aimer = castle.GetGameObject().GetComponent<CameraAimer>())
        return *aimer;
    throw std::runtime_error("The castle has no camera aimer for the home view");
}

}  // namespace

void SwitchCamera::ExecuteSync() {
    GameCamerasController& controller = RequireController(*controllerProvider_);
    // Resolved before anything is switched, since Target() may throw; the live view and its look
    // are then left as they were.
    engine::Transform* target = Target();
    // Has to come before the switch, which replaces the controller's current camera and with it
    // the way to reach the old one.
    if (VirtualCamera* previous = controller.CurrentCamera())
        previous->ResetLook();
    controller.SwitchCameraTo(CameraType());
    if (VirtualCamera* current = controller.CurrentCamera())
        current->LookAt(target);
    if (ShouldBlock()) {
        Lock();
        // The controller may run this callback after the command is gone. The weak pointer expires
        // together with alive_, and `this` is then not touched.
        controller.ExecuteAfterBlend([this, alive = std::weak_ptr<const bool>(alive_)] {
            if (!alive.expired())
                Unlock();
        });
    }
}

engine::Transform* SwitchToHomeCamera::Target() {
    Castle& castle = RequireCastle(LevelViews());
    CameraAimer& aimer = RequireAimer(castle);
    // Emptied first, because the aimer still holds the sections of an earlier switch and would
    // otherwise list them twice.
    aimer.ResetTargets();
    for (const engine::Handle<CastleSection>& section : castle.Sections()) {
        if (section)
            aimer.AddNewTarget(section->GetTransform());
    }
    return &aimer.Group().GetTransform();
}

engine::Transform* SwitchToPreviewCamera::Target() {
    if (EnemiesParent* enemies = RequireLevel(LevelViews()).EnemiesParent())
        return &enemies->GetTransform();
    throw std::runtime_error("The level view has no enemies parent for the preview");
}

engine::Transform* SwitchToGameCamera::Target() {
    Castle& castle = RequireCastle(LevelViews());
    auto* control = castle.GetGameObject().GetComponentInChildren<ShootingControl>();
    if (control == nullptr)
        throw std::runtime_error("The castle has no shooting control for the game view to follow");
    engine::Transform& anchor = control->ShootingAnchor();
    // An anchor without a parent serves as the target itself, so the result is never null.
    return anchor.GetParent() != nullptr ? anchor.GetParent() : &anchor;
}

}  // namespace game::bowhold
