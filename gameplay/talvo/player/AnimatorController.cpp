/*
 * Plays animator states by name and feeds the animator a random number. Awake finds the animator
 * on the same object and, when enabled, starts a routine that rolls the number through the public
 * setter. `PlayRandom` uses the last number set and draws none itself, so repeated calls with the
 * same list pick the same state until the number changes.
 */
#include "gameplay/talvo/player/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace talvo::player {

namespace {

engine::Routine RollRandoms(AnimatorController& controller) {
    engine::Random& random = engine::Engine::Get().GetRandom();
    while (true) {
        // The range and the wait are read again on each pass, so changing them takes effect
        // without restarting the routine.
        controller.SetRandomNumber(
            random.Range(controller.randomsRange.x, controller.randomsRange.y));
        co_await engine::WaitForSeconds{controller.randomsUpdateTime};
    }
}

}  // namespace

void AnimatorController::Awake() {
    TargetAnimator = GetComponent<engine::Animator>();
    // Loading comes before the routine starts, since each roll writes a parameter to the animator.
    if (engine::Animator* animator = TargetAnimator.Get())
        animator->Load();
    // Routines end with the component's destruction, which ends the rolling.
    if (isRandomEnabled)
        randomRoutine_ = StartRoutine(RollRandoms(*this));
}

engine::Animator& AnimatorController::Target() const {
    engine::Animator* animator = TargetAnimator.Get();
    if (animator == nullptr)
        throw std::logic_error("AnimatorController on '" + GetGameObject().GetName() +
                               "' has no Animator on its object; add one beside it");
    return *animator;
}

void AnimatorController::SetRandomNumber(float value) {
    randomNumber = value;
    Target().SetFloat("RandomNumber", value);
}

void AnimatorController::PlayFromRandomFrame(std::string_view stateName,
                                             float normalizedTransitionDuration, float minValue,
                                             float maxValue, int layer) {
    float start = engine::Engine::Get().GetRandom().Range(minValue, maxValue);
    Target().CrossFade(stateName, normalizedTransitionDuration, layer, start);
}

void AnimatorController::Play(std::string_view stateName, float normalizedTransitionDuration) {
    engine::Animator& animator = Target();
    int layer = animator.FindLayer(stateName);
    animator.CrossFade(stateName, normalizedTransitionDuration, layer);
    animator.Play(stateName, layer);
}

void AnimatorController::PlayRandom(const std::vector<std::string>& statesNames) {
    if (statesNames.empty())
        throw std::invalid_argument("PlayRandom on '" + GetGameObject().GetName() +
                                    "' got no state names; pass at least one");
    const int last = static_cast<int>(statesNames.size()) - 1;
    // With 3 names, 0.5 gives floor(1.5) = 1, the second name, while 1.0 gives 3 and is clamped to
    // 2. Clamping the float before the cast keeps numbers outside 0 to 1 from giving an invalid
    // index.
    const float scaled = std::floor(randomNumber * static_cast<float>(statesNames.size()));
    const int index = static_cast<int>(std::clamp(scaled, 0.0f, static_cast<float>(last)));
    Play(statesNames[static_cast<size_t>(index)], 0.0f);
}

}  // namespace talvo::player
