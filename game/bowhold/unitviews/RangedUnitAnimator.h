#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/resources/FieldChecks.h"
#include "gameplay/talvo/player/AnimatorController.h"

namespace game::bowhold {

/// The animator of an archer on the castle: the draw follows the shot's force up to the
/// release moment of the clip ("Force" drives the aiming state's time, "Height" its blend),
/// and after a shot the draw runs on while the arrow on the bow stays hidden.
class RangedUnitAnimator : public talvo::player::AnimatorController {
public:
    /// The arrow shown on the bow while it is drawn.
    engine::Handle<engine::GameObject> arrow;
    /// Normalised time of the aiming clip at which the string is released; the draw stops
    /// short of it. Default 0.7.
    float shootAnimationMoment = 0.7f;
    std::string aimingAnimationName = "SK_Archer_Load_n_Shot";

    /// The force the draw shows, 0..1.
    float CurrentForce() const { return currentForce_; }

    /// Shows the arrow and plays the aiming state, ending a running release.
    void StartAiming();
    /// Sets "Height" to `height`; `force` only below `shootAnimationMoment`, so the draw holds
    /// there for stronger shots.
    void Aim(float height, float force);
    /// Hides the arrow and raises the force by 0.01 at the end of every frame until it is 1,
    /// then shows the arrow again. Throws `std::logic_error` while the archer is inactive.
    void Release();

    template <typename F>
    static void Describe(F& f) {
        AnimatorController::Describe(f);
        f.Field("arrow", &RangedUnitAnimator::arrow);
        f.Field("shootAnimationMoment", &RangedUnitAnimator::shootAnimationMoment,
                engine::InRange{0.0f, 1.0f});
        f.Field("aimingAnimationName", &RangedUnitAnimator::aimingAnimationName);
    }

private:
    engine::Routine FollowThrough();
    void SetForce(float force);
    void ShowArrow(bool shown);

    float currentForce_ = 0.0f;
    engine::RoutineHandle releaseRoutine_;
};

}  // namespace game::bowhold
