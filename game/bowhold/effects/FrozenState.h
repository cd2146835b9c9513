#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/effects/TimedEffectsState.h"
#include "game/bowhold/units/ForwardMovement.h"

namespace engine {
class Material;
}

namespace game::bowhold {

/// The frozen look: a strong slowdown and an icy material for `duration`, after which the
/// machine returns to its default state.
class FrozenState : public TimedEffectsState {
public:
    engine::Handle<ForwardMovement> movement;
    /// Seconds. Default 3.
    float duration = 3.0f;
    /// The speed factor while frozen, 0..1. Default 0.2.
    float slowDegree = 0.2f;
    /// Resource path of a `MaterialDesc` settings asset; empty keeps the materials.
    std::string frozenMaterial;

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeEffectsState(f);
        f.Field("movement", &FrozenState::movement);
        f.Field("duration", &FrozenState::duration, engine::AtLeast{0.0f});
        f.Field("slowDegree", &FrozenState::slowDegree, engine::InRange{0.0f, 1.0f});
        f.Field("frozenMaterial", &FrozenState::frozenMaterial, AssetPathCheck{});
    }

protected:
    float Duration() const override { return duration; }
    void PutOn() override;
    void TakeOff() override;
    bool CompletesWhenTimeIsUp() const override { return true; }

private:
    std::shared_ptr<engine::Material> material_;
};

}  // namespace game::bowhold
