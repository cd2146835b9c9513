/*
 * Passes aiming to the archer's animator view, shoots its arrows and handles its end when the
 * castle falls. Release needs the factory and settings from Inject, and FinalDeath hands on the
 * material that Awake built from the template's description. Parts are looked up through handles
 * at each use, so a missing animator or materials part skips only its own step.
 */
#include "game/bowhold/units/AllyRangeUnit.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/bowhold/weapons/Arrow.h"

namespace game::bowhold {

namespace {

/// The push of an archer thrown off the fallen castle, as an impulse.
constexpr float kFinalDeathPush = 10.0f;

}  // namespace

void AllyRangeUnit::Inject(std::shared_ptr<IArrowFactory> arrowFactory,
                           std::shared_ptr<game::bowhold::ShootSettings> shootSettings) {
    arrowFactory_ = std::move(arrowFactory);
    shootSettings_ = std::move(shootSettings);
}

void AllyRangeUnit::Awake() {
    Unit::Awake();
    deathMaterial_ = engine::Material::FromDesc(deathMaterial);
}

engine::Transform& AllyRangeUnit::ShootingAnchor() const {
    engine::Transform* anchor = arrowsAnchor.Get();
    return anchor != nullptr ? *anchor : GetTransform();
}

void AllyRangeUnit::StartAiming() {
    if (RangedUnitAnimator* view = rangedUnitAnimator.Get())
        view->StartAiming();
}

void AllyRangeUnit::UpdateTension(float height, float force) {
    if (RangedUnitAnimator* view = rangedUnitAnimator.Get())
        view->Aim(height, force);
}

engine::Task<engine::Handle<Arrow>> AllyRangeUnit::Release(engine::Vec3 direction, float speed) {
    if (!arrowFactory_ || !shootSettings_)
        throw std::logic_error("The archer '" + GetGameObject().GetName() +
                               "' was not injected with an arrow factory and shoot settings");
    // Taken before the wait, because the coroutine may resume after the archer is destroyed;
    // testing this handle then keeps the code below from reading members of a dead object.
    engine::Handle<AllyRangeUnit> self = this;
    Arrow& created = arrowFactory_->Create(GetTransform());
    const engine::Transform& anchor = ShootingAnchor();
    created.GetTransform().SetPositionAndRotation(anchor.Position(), anchor.Rotation());
    engine::Handle<Arrow> arrow = &created;
    engine::Random& random = engine::Engine::Get().GetRandom();
    // The spread is relative to the requested speed: with forceRandomness 0.1 and speed 30 it is
    // 3, so the arrow leaves at 27 to 33.
    const float spread = shootSettings_->forceRandomness * speed;
    speed += random.Range(-spread, spread);
    co_await engine::Delay(random.Range(0.0f, shootSettings_->delayRandomness));
    // The archer or its arrow may have gone during the wait: nothing is shot then.
    if (!self || !arrow)
        co_return arrow;
    arrow->Shoot(direction, speed);
    if (RangedUnitAnimator* view = rangedUnitAnimator.Get())
        view->Release();
    co_return arrow;
}

void AllyRangeUnit::FinalDeath(const engine::Vec3& center) {
    talvo::player::Ragdoll* body = ragdoll.Get();
    if (body == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    const engine::Vec3 position = GetTransform().Position();
    if (engine::Animator* view = animator.Get())
        view->SetEnabled(false);
    if (talvo::player::ModelMaterialsController* materials = materialsController.Get())
        materials->SetDeath(deathMaterial_);
    body->ToggleOff();
    // The push points from the centre to the archer: with the centre at the origin and the archer
    // at (3, 0, 4), the direction is (0.6, 0, 0.8).
    body->Push(position, engine::SafeNormalize(position - center), kFinalDeathPush,
               engine::ForceMode::Impulse);
}

}  // namespace game::bowhold
