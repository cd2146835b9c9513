#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Bounds.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/battlefield/IShootParametersProvider.h"
#include "game/bowhold/castle/IShootingBoundsReceiver.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/targets/ShootSettings.h"

namespace game::bowhold {

class InGameCameraSwitcher;
class RangeUnitsDetachment;
class TrajectoryDrawer;

/// The box the volley aims into, as read from a template: its extents are set there, its
/// centre is recomputed on every drag.
struct ShootingBox : engine::Bounds {
    template <typename F>
    static void Describe(F& f) {
        f.Field("center", &engine::Bounds::center);
        f.Field("extents", &engine::Bounds::extents);
    }
};

/// The castle's bow: turns the player's aim into the anchor's elevation, the shooting box's
/// place along the shooting line, the trajectory preview and, on release, one volley of every
/// archer of the castle's detachment.
class ShootingControl : public engine::Component, public IShootingBoundsReceiver {
public:
    engine::Handle<RangeUnitsDetachment> rangeUnitsDetachment;
    /// Receives each volley's arrows; without one the aim is given back at once.
    engine::Handle<InGameCameraSwitcher> inGameCameraSwitcher;
    engine::Handle<TrajectoryDrawer> trajectoryDrawer;
    /// The ends of the line the shooting box slides along with the strength.
    engine::Handle<engine::Transform> closestShootingPoint;
    engine::Handle<engine::Transform> farthestShootingPoint;
    ShootingBox shootingBox;
    /// The bow's anchor; its forward (+z) is the aimed direction, its parent is what the game
    /// camera follows.
    engine::Handle<engine::Transform> shootingAnchor;
    /// Degrees per second the anchor turns towards the aim. Default 90, 1 to 180.
    float anchorRotatingSpeed = 90.0f;
    /// Elevations below this (degrees) shorten the box's reach. Default 45, 0 to 90.
    float strengthCorrectionAngle = 45.0f;
    /// The archers' elevation range, degrees. Defaults 10 and 60, each 0 to 90.
    float unitsMinShootAngle = 10.0f;
    float unitsMaxShootAngle = 60.0f;

    /// Once per release of a drag, before the volley.
    engine::Event<> OnShoot;

    /// A castle shown outside a battle has no player input (its bow stays still); without an
    /// aimer the archers aim at the box centre.
    void Inject(engine::Optional<IPlayerInput> playerInput,
                engine::Optional<IShootParametersProvider> shootParametersProvider,
                std::shared_ptr<ShootSettings> shootSettings);

    /// Replaces the two ends of the shooting line (the castle builder's own points).
    void SetShootingBounds(engine::Transform* closestPoint,
                           engine::Transform* farthestPoint) override;

    /// The bow's anchor. Throws `std::logic_error` when the template set none.
    engine::Transform& ShootingAnchor() const;
    const engine::Bounds& ShootingBoxBounds() const { return shootingBox; }
    engine::Transform* ClosestShootingPoint() const { return closestShootingPoint.Get(); }
    engine::Transform* FarthestShootingPoint() const { return farthestShootingPoint.Get(); }
    bool IsDragging() const { return isDragging; }
    /// Degrees; where the anchor is turning to.
    float TargetAnchorAngle() const { return targetAnchorAngle; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("rangeUnitsDetachment", &ShootingControl::rangeUnitsDetachment, engine::Required{});
        f.Field("inGameCameraSwitcher", &ShootingControl::inGameCameraSwitcher);
        f.Field("trajectoryDrawer", &ShootingControl::trajectoryDrawer, engine::Required{});
        f.Field("closestShootingPoint", &ShootingControl::closestShootingPoint);
        f.Field("farthestShootingPoint", &ShootingControl::farthestShootingPoint);
        f.Field("shootingBox", &ShootingControl::shootingBox);
        f.Field("ShootingAnchor", &ShootingControl::shootingAnchor, engine::Required{});
        f.Field("anchorRotatingSpeed", &ShootingControl::anchorRotatingSpeed,
                engine::InRange{1, 180});
        f.Field("strengthCorrectionAngle", &ShootingControl::strengthCorrectionAngle,
                engine::InRange{0, 90});
        f.Field("unitsMinShootAngle", &ShootingControl::unitsMinShootAngle, engine::InRange{0, 90});
        f.Field("unitsMaxShootAngle", &ShootingControl::unitsMaxShootAngle, engine::InRange{0, 90});
    }

private:
    void OnDragStarted();
    void OnDragged(engine::Vec2 direction);
    engine::Task<void> Release();
    engine::Task<void> Shoot(float shootAngle, engine::Bounds box);
    void UpdateShootingBox(float force);
    void RotateAnchor();
    void DrawPreview();
    /// 0 to 1: how much of the box's reach an elevation (degrees) allows.
    float Correction(float angle) const;

    std::shared_ptr<IPlayerInput> playerInput_;
    std::shared_ptr<IShootParametersProvider> shootParametersProvider_;
    std::shared_ptr<ShootSettings> shootSettings;
    engine::Subscription onStart_;
    engine::Subscription onDrag_;
    engine::Subscription onEnd_;
    /// Game time of the last anchor turn.
    float lastRotationTime = 0.0f;
    bool isDragging = false;
    float targetAnchorAngle = 0.0f;
};

}  // namespace game::bowhold
