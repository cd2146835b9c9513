/*
 * Shoots arrows at the current target and deals the hit when an arrow sticks. AttackTarget creates
 * the projectile, launches it and finishes the attack, while the damage waits for the arrow's
 * stuck event. The list of shots holds each arrow's handle together with the subscription that
 * brings that event back.
 */
#include "game/bowhold/units/ProjectileUnitAttacker.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace game::bowhold {

void ProjectileUnitAttacker::AttackTarget(talvo::damage::AttackReceiver*) {
    talvo::damage::AttackReceiver* target = CurrentTarget();
    if (!CanBeHit(target))
        return;
    Arrow& projectile = CreateProjectile();
    LaunchProjectile(projectile, target->GetTransform().Position());
    FinishAttack();
}

Arrow& ProjectileUnitAttacker::CreateProjectile() {
    const engine::Transform& anchor = shootAnchor ? *shootAnchor : GetTransform();
    engine::World& world = GetGameObject().GetWorld();
    engine::GameObject* object = engine::Resources::LoadTemplate(projectileTemplate)
                                     ->Instantiate(world, anchor.Position(), anchor.Rotation());
    Arrow* arrow = object->GetComponent<Arrow>();
    if (arrow == nullptr) {
        // Removes the object just instantiated, so a wrong template leaves nothing behind in the
        // world when the error is thrown.
        world.DestroyImmediate(object);
        throw std::runtime_error("The projectile template " + projectileTemplate + " of '" +
                                 GetGameObject().GetName() +
                                 "' has no Arrow on its root; name an arrow template");
    }
    return *arrow;
}

void ProjectileUnitAttacker::LaunchProjectile(Arrow& projectile,
                                              const engine::Vec3& targetPosition) {
    engine::Random& random = engine::Engine::Get().GetRandom();
    const engine::Vec3 origin = projectile.GetTransform().Position();
    // Only the speed is computed for this varied angle; the launch below keeps shootAngle itself,
    // so the variation changes where the arrow lands. At 45 degrees and 0.1 the angle used is 40.5
    // to 49.5.
    const float r1 = random.Range(1.0f - angleRandomness, 1.0f + angleRandomness);
    const float startSpeed = ProjectilesPhysics::GetCheckedStartSpeed(
        origin, targetPosition, shootAngle * r1, kMaxStartSpeed);
    const float r2 = random.Range(1.0f - speedRandomness, 1.0f + speedRandomness);

    // Finished shots are dropped at the next launch, not in OnProjectileStuck, which runs inside
    // the very event whose subscription would be erased.
    std::erase_if(inFlight_,
                  [](const InFlight& shot) { return !shot.arrow || shot.arrow->IsStuck(); });
    inFlight_.push_back(
        {&projectile, projectile.OnStuck.Subscribe([this] { OnProjectileStuck(); })});

    const float dx = targetPosition.x - origin.x;
    const float dz = targetPosition.z - origin.z;
    // The height that gives the launch elevation over the horizontal distance: 20 metres at 45
    // degrees gives a rise of 20.
    const float rise = std::sqrt(dx * dx + dz * dz) * std::tan(shootAngle * engine::kDeg2Rad);
    projectile.Shoot(engine::SafeNormalize({dx, rise, dz}), startSpeed * r2);
}

void ProjectileUnitAttacker::OnProjectileStuck() {
    // The target is looked up when the arrow sticks, so if it changed during the flight, the new
    // one takes the hit.
    if (talvo::damage::AttackReceiver* target = CurrentTarget(); CanBeHit(target))
        Hit(*target);
}

size_t ProjectileUnitAttacker::ProjectilesInFlight() const {
    size_t count = 0;
    // Stuck arrows stay listed until the next launch, so they are filtered out here as well.
    for (const InFlight& shot : inFlight_)
        count += shot.arrow && !shot.arrow->IsStuck() ? 1 : 0;
    return count;
}

}  // namespace game::bowhold
