#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace talvo::player {

/// Plays states of the animator on its object by name, from random frames or at random, and
/// can keep the animator's "RandomNumber" parameter rolling. Base of the unit animators.
class AnimatorController : public engine::Component {
public:
    /// Rolls `RandomNumber` every `randomsUpdateTime` seconds while the component lives.
    bool isRandomEnabled = false;
    /// Seconds between rolls; default 1.
    float randomsUpdateTime = 1.0f;
    /// Range of the rolls (x = min, y = max); default 0 to 1.
    engine::Vec2 randomsRange{0.0f, 1.0f};
    float randomNumber = 0.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("isRandomEnabled", &AnimatorController::isRandomEnabled);
        f.Field("randomsUpdateTime", &AnimatorController::randomsUpdateTime);
        f.Field("randomsRange", &AnimatorController::randomsRange);
        f.Field("randomNumber", &AnimatorController::randomNumber);
    }

    /// The animator on this object, taken on creation; null once it is gone.
    engine::Animator* AnimatorComponent() const { return TargetAnimator.Get(); }

    float RandomNumber() const { return randomNumber; }
    /// Also sets the animator's float parameter "RandomNumber".
    void SetRandomNumber(float value);

    /// Cross-fades to `stateName` over `normalizedTransitionDuration` of its length, starting
    /// it at a normalised time drawn uniformly from [minValue, maxValue]. Layer -1 is the first
    /// layer holding the state.
    void PlayFromRandomFrame(std::string_view stateName, float normalizedTransitionDuration,
                             float minValue, float maxValue, int layer = -1);
    /// Requests a cross-fade to `stateName` on the layer holding it, then plays it directly.
    void Play(std::string_view stateName, float normalizedTransitionDuration);
    /// Plays the name that `randomNumber` picks: index floor(randomNumber × count), clamped.
    /// Throws `std::invalid_argument` for an empty list.
    void PlayRandom(const std::vector<std::string>& statesNames);

    void Awake() override;

protected:
    /// The animator; throws `std::logic_error` naming the object when there is none.
    engine::Animator& Target() const;

    engine::Handle<engine::Animator> TargetAnimator;

private:
    engine::RoutineHandle randomRoutine_;
};

}  // namespace talvo::player
