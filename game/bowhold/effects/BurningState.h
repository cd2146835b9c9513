#pragma once

#include <memory>
#include <string>

#include "engine/resources/FieldChecks.h"
#include "game/bowhold/effects/TimedEffectsState.h"

namespace engine {
class Material;
class Template;
}  // namespace engine

namespace game::bowhold {

/// The burning look: flames at the head and elbows and a burnt material for `burnDuration`.
/// It stays the current status after its look is gone, until another status comes.
class BurningState : public TimedEffectsState {
public:
    /// Resource path of the flame particle template.
    std::string burningParticles;
    /// Resource path of a `MaterialDesc` settings asset; empty keeps the materials.
    std::string burningMaterial;
    /// Seconds. Default 3.
    float burnDuration = 3.0f;

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeEffectsState(f);
        f.Field("burningParticles", &BurningState::burningParticles, engine::NotEmpty{},
                AssetPathCheck{});
        f.Field("burningMaterial", &BurningState::burningMaterial, AssetPathCheck{});
        f.Field("burnDuration", &BurningState::burnDuration, engine::AtLeast{0.0f});
    }

protected:
    float Duration() const override { return burnDuration; }
    void PutOn() override;
    void TakeOff() override;
    bool CompletesWhenTimeIsUp() const override { return false; }

private:
    std::shared_ptr<const engine::Template> particles_;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace game::bowhold
