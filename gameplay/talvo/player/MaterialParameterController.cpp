/*
 * Instant and tweened changes both end in `SetCurrentValue`, which writes the float to the target
 * slots and raises the event. The instant and tweened changes first kill the one tween held in
 * `tween_`, so two tweens never compete for the value. A direct call to `SetCurrentValue` leaves a
 * running tween alone, and its next step overwrites the value.
 */
#include "gameplay/talvo/player/MaterialParameterController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace talvo::player {

float MaterialParameterController::Normalized(float value) const {
    // Equal bounds would divide by zero. With bounds 2 and 6, a value of 3 gives 0.25 and a value
    // of 8 is clamped to 1.
    if (maximumValue == minimumValue)
        return 0.0f;
    return std::clamp((value - minimumValue) / (maximumValue - minimumValue), 0.0f, 1.0f);
}

void MaterialParameterController::SetCurrentValue(float value) {
    engine::MeshRenderer* renderer = targetRenderer.Get();
    // The field and the event are handled per index, so an empty list changes nothing, while a
    // missing renderer still updates `currentValue` and notifies listeners.
    for (int index : targetMaterialIndexes) {
        currentValue = value;
        if (renderer != nullptr) {
            if (engine::Material* material = renderer->OwnMaterial(static_cast<size_t>(index)))
                material->SetFloat(parameterName, value);
        }
        if (NormalizedValueChanged.ListenerCount() > 0)
            NormalizedValueChanged.Invoke(Normalized(value));
    }
}

void MaterialParameterController::InstantChangeToMax() {
    tween_.Kill();
    SetCurrentValue(maximumValue);
}

void MaterialParameterController::InstantChangeToMin() {
    tween_.Kill();
    SetCurrentValue(minimumValue);
}

float MaterialParameterController::ReadValue() const {
    engine::MeshRenderer* renderer = targetRenderer.Get();
    if (renderer == nullptr || targetMaterialIndexes.empty())
        return currentValue;
    const engine::Material* material =
        renderer->GetMaterial(static_cast<size_t>(targetMaterialIndexes.front()));
    return material != nullptr ? material->GetFloat(parameterName, currentValue) : currentValue;
}

engine::Task<> MaterialParameterController::ChangeValueTo(float value) {
    tween_.Kill();
    // Read after the kill, so the new tween starts from where the stopped one left the material.
    const float from = ReadValue();
    engine::CompletionSource<> done;
    engine::Handle<MaterialParameterController> self(this);
    // The duration grows with the distance: at `normalizedSpeed` 2, going from 0.25 to 1 takes 1.5
    // seconds.
    tween_ = engine::Tweens::Value(from, value, normalizedSpeed * std::abs(value - from),
                                   [self](float v) {
                                       if (self)
                                           self->SetCurrentValue(v);
                                   })
                 .SetEase(changeEase)
                 .SetTarget(*this)
                 .OnKill([done]() mutable { done.TrySetResult(); });
    return done.GetTask();
}

void MaterialParameterController::OnDestroy() {
    tween_.Kill();
}

}  // namespace talvo::player
