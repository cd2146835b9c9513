/*
 * Runs a status look for a set time. `Enter` starts the countdown and puts the look on; the
 * countdown or `Exit`, whichever comes first, takes it off. Both go through `RunEndStep`, where
 * `endStepPending_` limits `TakeOff` to one run per entry.
 */
#include "game/bowhold/effects/TimedEffectsState.h"

#include "engine/core/Engine.h"

namespace game::bowhold {

engine::Task<> TimedEffectsState::Enter() {
    // Started first: on an inactive state it throws before the look is put on.
    countdown_ = StartRoutine(Countdown(Duration()));
    SetCompleted(false);
    endStepPending_ = true;
    PutOn();
    return engine::CompletedTask();
}

engine::Task<> TimedEffectsState::Exit() {
    // Stopped first, so an old countdown cannot end the look of a later entry.
    StopRoutine(countdown_);
    RunEndStep();
    SetCompleted(true);
    return engine::CompletedTask();
}

engine::Routine TimedEffectsState::Countdown(float duration) {
    const engine::Time& time = engine::Engine::Get().GetTime();
    float timeLeft = duration;
    while (timeLeft > 0.0f) {
        // With a duration of 3 and frames of 0.5 seconds, six waits pass before the end step.
        timeLeft -= time.deltaTime;
        co_await engine::WaitForEndOfFrame{};
    }
    RunEndStep();
    // A state that answers false here is not marked completed until `Exit`.
    if (CompletesWhenTimeIsUp())
        SetCompleted(true);
}

void TimedEffectsState::RunEndStep() {
    if (!endStepPending_)
        return;
    endStepPending_ = false;
    TakeOff();
}

void TimedEffectsState::ShowMaterial(const std::shared_ptr<engine::Material>& material) {
    talvo::player::ModelMaterialsController* materials = materialsController.Get();
    if (materials != nullptr && material != nullptr)
        materials->ChangeMainMaterialsTo(material);
}

void TimedEffectsState::RestoreMaterials() {
    if (talvo::player::ModelMaterialsController* materials = materialsController.Get())
        materials->ReturnInitialMainMaterials();
}

void TimedEffectsState::RemoveParticles() {
    if (EnemyEffectsView* view = effectsView.Get())
        view->RemoveAllParticles();
}

}  // namespace game::bowhold
