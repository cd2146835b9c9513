#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/unitviews/RangedUnitAnimator.h"
#include "game/bowhold/weapons/ArrowFactory.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"
#include "gameplay/talvo/player/Ragdoll.h"

namespace game::bowhold {

class Arrow;

/// An archer on the castle, driven by the player's shooting rather than a state machine.
class AllyRangeUnit : public Unit {
public:
    /// Where its arrows wait before release; the unit's own transform when empty.
    engine::Handle<engine::Transform> arrowsAnchor;
    engine::Handle<RangedUnitAnimator> rangedUnitAnimator;
    engine::MaterialDesc deathMaterial;
    engine::Handle<talvo::player::ModelMaterialsController> materialsController;
    engine::Handle<engine::Animator> animator;
    /// Without one, the archer simply vanishes when the castle falls.
    engine::Handle<talvo::player::Ragdoll> ragdoll;

    void Inject(std::shared_ptr<IArrowFactory> arrowFactory,
                std::shared_ptr<game::bowhold::ShootSettings> shootSettings);

    engine::Transform& ShootingAnchor() const;

    void StartAiming();
    /// `height` -1 (low) to 1 (high); `force` 0 to 1.
    void UpdateTension(float height, float force);
    /// Makes an arrow at the anchor at once, then after a random delay of up to the settings'
    /// `delayRandomness` shoots it along `direction` at `speed` (m/s) spread by
    /// `forceRandomness`. The arrow is null when it, or the archer, was destroyed meanwhile.
    engine::Task<engine::Handle<Arrow>> Release(engine::Vec3 direction, float speed);
    /// The castle fell at `center` (world): the archer is thrown away from it, or vanishes.
    void FinalDeath(const engine::Vec3& center);

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        Unit::Describe(f);
        f.Field("arrowsAnchor", &AllyRangeUnit::arrowsAnchor);
        f.Field("rangedUnitAnimator", &AllyRangeUnit::rangedUnitAnimator);
        f.Field("deathMaterial", &AllyRangeUnit::deathMaterial);
        f.Field("materialsController", &AllyRangeUnit::materialsController);
        f.Field("animator", &AllyRangeUnit::animator);
        f.Field("ragdoll", &AllyRangeUnit::ragdoll);
    }

private:
    std::shared_ptr<IArrowFactory> arrowFactory_;
    std::shared_ptr<game::bowhold::ShootSettings> shootSettings_;
    std::shared_ptr<engine::Material> deathMaterial_;
};

}  // namespace game::bowhold
