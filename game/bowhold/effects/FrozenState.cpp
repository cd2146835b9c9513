/*
 * Slows the unit and swaps its material when the timed base class calls `PutOn`, and undoes both
 * in `TakeOff`.
 */
#include "game/bowhold/effects/FrozenState.h"

#include "engine/render/Material.h"

namespace game::bowhold {

void FrozenState::Awake() {
    TimedEffectsState::Awake();
    // Loaded once and reused on every entry; a null material is ignored by `ShowMaterial`.
    material_ = LoadMaterial(frozenMaterial);
}

void FrozenState::PutOn() {
    if (ForwardMovement* slowed = movement.Get())
        slowed->SlowDown(slowDegree);
    ShowMaterial(material_);
}

void FrozenState::TakeOff() {
    RemoveParticles();
    if (ForwardMovement* slowed = movement.Get())
        slowed->ResetSpeed();
    RestoreMaterials();
}

}  // namespace game::bowhold
