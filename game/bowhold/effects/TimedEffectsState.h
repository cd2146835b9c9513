#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "game/bowhold/effects/EntityEffectsState.h"

namespace game::bowhold {

/// A status that shows its look for a while: entering puts the look on and starts a
/// countdown; its end step takes the look off. The end step runs once per entry, when the
/// countdown runs out or when the status is left before that, so a status replaced by
/// another never leaves its look or slowdown behind.
class TimedEffectsState : public EntityEffectsState {
public:
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;

protected:
    /// Seconds the status lasts.
    virtual float Duration() const = 0;
    virtual void PutOn() = 0;
    virtual void TakeOff() = 0;
    /// Whether the status reports completion when its countdown runs out (the machine then
    /// returns to its default state).
    virtual bool CompletesWhenTimeIsUp() const = 0;

    /// Puts `material` on the unit's main slots; null changes nothing.
    void ShowMaterial(const std::shared_ptr<engine::Material>& material);
    /// Takes the materials controller's look back to the unit's own.
    void RestoreMaterials();
    void RemoveParticles();

private:
    engine::Routine Countdown(float duration);
    void RunEndStep();

    engine::RoutineHandle countdown_;
    bool endStepPending_ = false;
};

}  // namespace game::bowhold
