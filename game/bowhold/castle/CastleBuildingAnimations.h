#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/resources/FieldChecks.h"
#include "engine/tween/AnimationCurve.h"
#include "game/bowhold/castle/CastleStructureSettings.h"

namespace game::bowhold {

/// How new sections and archers appear while the castle grows on the home screen (asset
/// "Settings/Castle/CastleBuildingAnimations").
struct CastleBuildingAnimations {
    static constexpr const char* Path = "Settings/Castle/CastleBuildingAnimations";

    /// Resource path of the particle template played at each new archer; empty for none.
    std::string unitAppearFX;
    /// Euler angles of that effect, degrees.
    engine::Vec3 unitFXRotation{0.0f};
    /// Scale 0 → 1 of a new archer, over `unitAppearDuration` seconds (default 0.4, ≥ 0).
    engine::AnimationCurve unitAppearCurve = engine::AnimationCurve::EaseInOut01();
    float unitAppearDuration = 0.4f;
    /// Scale 0 → 1 of a new section, over `partAppearDuration` seconds (default 0.5, ≥ 0).
    engine::AnimationCurve partAppearCurve = engine::AnimationCurve::EaseInOut01();
    float partAppearDuration = 0.5f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitAppearFX", &CastleBuildingAnimations::unitAppearFX, ExistingAssetCheck{});
        f.Field("unitFXRotation", &CastleBuildingAnimations::unitFXRotation);
        f.Field("unitAppearCurve", &CastleBuildingAnimations::unitAppearCurve);
        f.Field("unitAppearDuration", &CastleBuildingAnimations::unitAppearDuration,
                engine::NonNegative{});
        f.Field("partAppearCurve", &CastleBuildingAnimations::partAppearCurve);
        f.Field("partAppearDuration", &CastleBuildingAnimations::partAppearDuration,
                engine::NonNegative{});
    }
};

}  // namespace game::bowhold
