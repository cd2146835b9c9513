/*
 * Carries one attack set at a time and strikes with it. Awake draws the first set, a target update
 * hands the chaser its goal, and readiness is measured to the chaser's target point. A strike
 * stamps the time and draws the next set, so reach and damage come from the same set until then.
 */
#include "game/bowhold/units/UnitAttacker.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderBounds.h"

namespace game::bowhold {

void UnitAttacker::Awake() {
    if (!chaser)
        chaser = GetComponent<Chaser>();
    // Checked before the draw below, which dereferences the settings.
    if (!attackSettings)
        throw std::runtime_error("The attacker of '" + GetGameObject().GetName() +
                                 "' has no AttackSettings: name a settings asset in its template");
    DrawAttackSet();
}

void UnitAttacker::DrawAttackSet() {
    currentAttack_ = attackSettings->GetNewAttackSet(engine::Engine::Get().GetRandom());
}

engine::Vec3 UnitAttacker::CurrentTargetPosition() const {
    const Chaser* own = chaser.Get();
    return own != nullptr ? own->CurrentTargetPoint() : engine::Vec3{0.0f};
}

bool UnitAttacker::IsReadyToAttack() const {
    const Chaser* own = chaser.Get();
    if (own == nullptr)
        return false;
    const engine::Vec3 offset = own->CurrentTargetPoint() - own->GetTransform().Position();
    // Squared lengths spare the root. With a reach of 2, an offset of (1, 0, 1) gives 2 < 4 and is
    // ready, while (2, 0, 0) gives 4 < 4 and is not.
    return glm::dot(offset, offset) < currentAttack_.Distance * currentAttack_.Distance;
}

void UnitAttacker::UpdateAttackTarget(talvo::damage::AttackReceiver* target) {
    currentTarget_ = target;
    // The chaser gets the reach of the set held now; a set drawn later is passed on only by
    // another call.
    if (Chaser* own = chaser.Get())
        own->SetTargetTransform(target != nullptr ? &target->GetTransform() : nullptr,
                                currentAttack_.Distance);
}

void UnitAttacker::UpdateAttackTarget(talvo::damage::AttackReceiver* target,
                                      const engine::Vec3& targetPosition,
                                      const engine::Vec3& attackSpot) {
    currentTarget_ = target;
    if (Chaser* own = chaser.Get())
        own->SetTargetPoint(attackSpot, targetPosition);
}

std::pair<engine::Vec3, engine::Vec3> UnitAttacker::GetAttackSpot(
    const talvo::damage::AttackReceiver& target) const {
    const engine::Bounds targetBounds = engine::RenderBounds::Of(target.GetGameObject());
    const engine::Vec3 from = engine::RenderBounds::Of(GetGameObject()).center;
    const engine::Vec3 spot = targetBounds.ClosestPoint(from);
    return {spot, spot - from};
}

bool UnitAttacker::CanBeHit(const talvo::damage::AttackReceiver* target) {
    return target != nullptr && target->IsActive() && !target->IsDestroying();
}

void UnitAttacker::Hit(talvo::damage::AttackReceiver& target) const {
    auto [spot, direction] = GetAttackSpot(target);
    target.TryReceiveAttack(currentAttack_.Setup.CreateAttack(spot, direction));
}

void UnitAttacker::AttackTarget(talvo::damage::AttackReceiver* target) {
    if (!CanBeHit(target))
        return;
    // The hit comes first because FinishAttack replaces the set it uses. A target rejected above
    // costs neither cooldown nor set, but a hit counts even if the receiver refuses it.
    Hit(*target);
    FinishAttack();
}

void UnitAttacker::FinishAttack() {
    lastAttackTime_ = static_cast<float>(GetGameObject().GetWorld().GetTime().time);
    DrawAttackSet();
}

}  // namespace game::bowhold
