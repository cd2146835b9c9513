/*
 * Turns joystick events into the bow's state and, when a drag ends, into a volley. Drag events
 * only store a target elevation, move the shooting box and set the archers' tension. The frame
 * update then turns the anchor towards that target at a limited speed and redraws the preview from
 * the angle the anchor has reached, which is also the angle a release fires at. `Inject` has to
 * run before `Start`, which subscribes to the input, and `isDragging` gates both the frame work
 * and the release.
 */
#include "game/bowhold/shooting/ShootingControl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "game/bowhold/battlefield/IShootParametersProvider.h"
#include "game/bowhold/cameras/InGameCameraSwitcher.h"
#include "game/bowhold/castle/RangeUnitsDetachment.h"
#include "game/bowhold/shooting/AimAngles.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "game/bowhold/weapons/TrajectoryDrawer.h"

namespace game::bowhold {

namespace {

double GameTime() {
    return engine::Engine::Get().GetTime().time;
}

/// The launch direction at elevation `angle` (degrees), turned horizontally from `origin`
/// towards `target`; along +x when the target is right above or below.
engine::Vec3 VolleyDirection(const engine::Vec3& origin, const engine::Vec3& target, float angle) {
    // Leaving out the height difference keeps only the heading. Weighting the unit heading by the
    // cosine and the vertical by the sine gives a vector of length 1: 30 degrees towards +x is
    // about (0.87, 0.5, 0).
    const engine::Vec3 offset(target.x - origin.x, 0.0f, target.z - origin.z);
    const float length = glm::length(offset);
    const engine::Vec3 across = length > 1e-7f ? offset / length : engine::kRight;
    const float p = angle * engine::kDeg2Rad;
    return {std::cos(p) * across.x, std::sin(p), std::cos(p) * across.z};
}

}  // namespace

void ShootingControl::Inject(engine::Optional<IPlayerInput> playerInput,
                             engine::Optional<IShootParametersProvider> shootParametersProvider,
                             std::shared_ptr<ShootSettings> settings) {
    playerInput_ = std::move(playerInput.value);
    shootParametersProvider_ = std::move(shootParametersProvider.value);
    shootSettings = std::move(settings);
}

void ShootingControl::SetShootingBounds(engine::Transform* closestPoint,
                                        engine::Transform* farthestPoint) {
    closestShootingPoint = closestPoint;
    farthestShootingPoint = farthestPoint;
}

engine::Transform& ShootingControl::ShootingAnchor() const {
    engine::Transform* anchor = shootingAnchor.Get();
    if (anchor == nullptr)
        throw std::logic_error("The shooting control '" + GetGameObject().GetName() +
                               "' has no shooting anchor");
    return *anchor;
}

void ShootingControl::Start() {
    if (TrajectoryDrawer* drawer = trajectoryDrawer.Get())
        drawer->Init();
    // Without an input nothing is subscribed, so `isDragging` stays false, `Update` does nothing
    // and `OnDragged`, which uses the input unchecked, is not reached.
    if (!playerInput_)
        return;
    onStart_ = playerInput_->OnStart.Subscribe([this] { OnDragStarted(); });
    onDrag_ = playerInput_->OnDrag.Subscribe([this](engine::Vec2 d) { OnDragged(d); });
    // One volley per drag: an end the joystick reports twice (cut off by `EndDrag`, then
    // released) or without a start shoots nothing more.
    onEnd_ = playerInput_->OnEnd.Subscribe([this] {
        if (isDragging)
            (void)Release();
    });
}

void ShootingControl::OnDestroy() {
    // The handlers capture `this`, so none of them may outlive the component.
    onStart_ = {};
    onDrag_ = {};
    onEnd_ = {};
}

void ShootingControl::Update() {
    if (!isDragging)
        return;
    RotateAnchor();
    DrawPreview();
}

void ShootingControl::OnDragStarted() {
    isDragging = true;
    if (TrajectoryDrawer* drawer = trajectoryDrawer.Get())
        drawer->Show();
    if (RangeUnitsDetachment* detachment = rangeUnitsDetachment.Get())
        detachment->StartAiming();
}

void ShootingControl::OnDragged(engine::Vec2 direction) {
    // The shot goes opposite to the drag, hence the signs: a pull of (-0.6, -0.8) aims along (0.6,
    // 0.8), an elevation of about 53 degrees.
    targetAnchorAngle = aim::Elevation(engine::Vec3(-direction.x, -direction.y, 0.0f));
    const float strength = playerInput_->Strength();
    // A flat aim shortens the box's reach, while the archers' tension below follows the
    // uncorrected strength.
    UpdateShootingBox(strength * Correction(targetAnchorAngle));
    if (RangeUnitsDetachment* detachment = rangeUnitsDetachment.Get())
        detachment->UpdateTension(direction, strength);
}

float ShootingControl::Correction(float angle) const {
    // A correction angle of 0 corrects nothing (rather than dividing by zero).
    if (strengthCorrectionAngle <= 0.0f)
        return 1.0f;
    // The square root lets the reach grow quickly at low angles. With a correction angle of 45, an
    // elevation of 11.25 gives sqrt(0.25) = 0.5, 45 and above give 1, and 0 or less gives 0.
    return std::sqrt(std::clamp(angle, 0.0f, strengthCorrectionAngle) / strengthCorrectionAngle);
}

void ShootingControl::UpdateShootingBox(float force) {
    const engine::Transform* closest = closestShootingPoint.Get();
    const engine::Transform* farthest = farthestShootingPoint.Get();
    if (closest == nullptr || farthest == nullptr)
        return;
    const engine::Vec3 c = closest->Position();
    const engine::Vec3 e = farthest->Position();
    const float length = glm::length(e - c);
    // Coinciding ends have no direction; the zero vector avoids a division by zero and leaves the
    // centre on the closest point.
    const engine::Vec3 u = length > 1e-5f ? (e - c) / length : engine::Vec3(0.0f);
    const float h = shootingBox.extents.x;
    const engine::Vec3 nearest = c + u * h;
    const engine::Vec3 furthest = c + u * (length - h);
    shootingBox.center = nearest + (furthest - nearest) * std::clamp(force, 0.0f, 1.0f);
}

void ShootingControl::RotateAnchor() {
    engine::Transform& anchor = ShootingAnchor();
    const double now = GameTime();
    const float delta = targetAnchorAngle - aim::Elevation(anchor.Forward());
    // The step is limited by the time since the last turn: at 90 degrees per second, 0.02 s allows
    // 1.8 degrees. A remainder smaller than that is taken whole, so the anchor lands on the target
    // without overshooting.
    const float maxStep = static_cast<float>(now - lastRotationTime) * anchorRotatingSpeed;
    const float step = std::clamp(delta, -maxStep, maxStep);
    // A turn about the anchor's own -x raises its forward for positive steps.
    anchor.SetRotation(anchor.Rotation() *
                       glm::angleAxis(step * engine::kDeg2Rad, engine::Vec3(-1.0f, 0.0f, 0.0f)));
    lastRotationTime = now;
}

void ShootingControl::DrawPreview() {
    TrajectoryDrawer* drawer = trajectoryDrawer.Get();
    if (drawer == nullptr)
        return;
    const engine::Transform& anchor = ShootingAnchor();
    const float angle = aim::Elevation(anchor.Forward());
    // The speed is solved for the anchor's present angle rather than the target angle, so the
    // curve moves with the bow while it is still turning.
    float speed = ProjectilesPhysics::GetStartSpeed(anchor.Position(), shootingBox.center, angle);
    // Maps the correction from 0..1 to 0.1..1, so a flat aim still draws a short curve: a
    // correction of 0.5 scales the speed by 0.55.
    speed *= std::min(Correction(angle), 1.0f) * 0.9f + 0.1f;
    // `!(speed < max)` also catches a speed that is not a number.
    const float maxSpeed = shootSettings->maxStartSpeed;
    drawer->DrawPoints(anchor.Forward(), speed < maxSpeed ? speed : maxSpeed);
}

engine::Task<void> ShootingControl::Release() {
    if (TrajectoryDrawer* drawer = trajectoryDrawer.Get())
        drawer->Hide();
    // Cleared before the listeners run, so an end event raised during `OnShoot` finds no drag and
    // fires no second volley.
    isDragging = false;
    OnShoot.Invoke();
    const float shootAngle = aim::Elevation(ShootingAnchor().Forward());
    engine::Task<void> volley = Shoot(shootAngle, shootingBox);
    co_await volley;
}

engine::Task<void> ShootingControl::Shoot(float shootAngle, engine::Bounds box) {
    // The anchor may point outside the archers' range: with limits 10 and 60, a bow at 75 degrees
    // fires at 60. `std::clamp` requires the lower limit not to exceed the upper one.
    const float p = std::clamp(shootAngle, unitsMinShootAngle, unitsMaxShootAngle);
    std::vector<engine::Task<engine::Handle<Arrow>>> arrows;
    if (RangeUnitsDetachment* detachment = rangeUnitsDetachment.Get()) {
        // The archers share the elevation, but each solves heading and speed from its own anchor.
        for (AllyRangeUnit* unit : detachment->LiveUnits()) {
            const engine::Vec3 o = unit->ShootingAnchor().Position();
            const engine::Vec3 t =
                shootParametersProvider_
                    ? shootParametersProvider_->GetTargetPointForBounds(o, p, box)
                    : box.center;
            // A target on or above the launch line has no ballistic speed: the arrow then
            // leaves at the preview's cap instead of carrying a non-number into the physics.
            const float speed =
                ProjectilesPhysics::GetCheckedStartSpeed(o, t, p, shootSettings->maxStartSpeed);
            // The arrow tasks are collected rather than awaited here, so no archer waits for
            // another's arrow.
            arrows.push_back(unit->Release(VolleyDirection(o, t, p), speed));
        }
    }
    // Everything after this wait lives in the coroutine frame: the control may be gone by then.
    InGameCameraSwitcher* switcher = inGameCameraSwitcher.Get();
    if (switcher == nullptr)
        co_return;
    engine::Task<void> camera = switcher->UpdateCamera(std::move(arrows));
    co_await camera;
}

}  // namespace game::bowhold
