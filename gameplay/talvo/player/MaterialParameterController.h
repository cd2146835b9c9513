#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/FieldChecks.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace talvo::player {

/// Drives one float parameter of some material slots of a renderer between two bounds, at once
/// or by a tween. The slots' materials are the renderer's own copies, so other renderers
/// sharing the material keep their value.
class MaterialParameterController : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> targetRenderer;
    std::vector<int> targetMaterialIndexes;
    std::string parameterName;
    /// Default 0.
    float minimumValue = 0.0f;
    /// Default 1.
    float maximumValue = 1.0f;
    /// Default 1.
    float currentValue = 1.0f;
    /// Seconds per unit of change. Default 1.
    float normalizedSpeed = 1.0f;
    /// Default in-out quadratic.
    engine::Ease changeEase = engine::Ease::InOutQuad;

    /// The value between the bounds as 0..1 (0 when they are equal), once per target slot.
    engine::Event<float> NormalizedValueChanged;

    float CurrentValue() const { return currentValue; }
    void SetCurrentValue(float value);
    /// These stop a running change first, so it does not overwrite them.
    void InstantChangeToMax();
    void InstantChangeToMin();
    engine::Task<> ChangeToMax() { return ChangeValueTo(maximumValue); }
    engine::Task<> ChangeToMin() { return ChangeValueTo(minimumValue); }
    /// Tweens from the first slot's value to `value`; completes when the tween ends or is
    /// stopped by a later change.
    engine::Task<> ChangeValueTo(float value);

    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("targetRenderer", &MaterialParameterController::targetRenderer, engine::Required{});
        f.Field("targetMaterialIndexes", &MaterialParameterController::targetMaterialIndexes,
                engine::NonNegative{});
        f.Field("parameterName", &MaterialParameterController::parameterName, engine::NotEmpty{});
        f.Field("minimumValue", &MaterialParameterController::minimumValue);
        f.Field("maximumValue", &MaterialParameterController::maximumValue);
        f.Field("currentValue", &MaterialParameterController::currentValue);
        f.Field("normalizedSpeed", &MaterialParameterController::normalizedSpeed,
                engine::NonNegative{});
        f.Field("changeEase", &MaterialParameterController::changeEase);
    }

private:
    float Normalized(float value) const;
    /// The first target slot's value, or `currentValue` when it has none.
    float ReadValue() const;

    engine::TweenHandle tween_;
};

}  // namespace talvo::player
