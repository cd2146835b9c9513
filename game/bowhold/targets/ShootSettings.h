#pragma once

#include <optional>
#include <string>

#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// Tuning of the player's aim and of the castle archers' volley (asset "Settings/ShootSettings").
struct ShootSettings {
    /// Cap of the preview's start speed, m/s. Default 10, 1 to 100.
    float maxStartSpeed = 10.0f;
    /// Multiplier of the normalised joystick distance. Default 1, 1 to 30.
    float strength = 1.0f;
    /// Relative spread of each archer's arrow speed. Default 0.1, 0 to 0.5.
    float forceRandomness = 0.1f;
    /// Upper bound of each archer's random release delay, seconds. Default 0, 0 to 1.
    float delayRandomness = 0.0f;
    /// Largest aiming elevation, degrees. Default 89.9.
    float maxAngle = 89.9f;
    /// Smallest aiming elevation, degrees. Default 0.01; not above `maxAngle`.
    float minAngle = 0.01f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("maxStartSpeed", &ShootSettings::maxStartSpeed, engine::InRange{1, 100});
        f.Field("strength", &ShootSettings::strength, engine::InRange{1, 30});
        f.Field("forceRandomness", &ShootSettings::forceRandomness, engine::InRange{0, 0.5});
        f.Field("delayRandomness", &ShootSettings::delayRandomness, engine::InRange{0, 1});
        f.Field("maxAngle", &ShootSettings::maxAngle);
        f.Field("minAngle", &ShootSettings::minAngle);
        f.Check("minAngle", [](const ShootSettings& s) -> std::optional<std::string> {
            if (s.minAngle <= s.maxAngle)
                return std::nullopt;
            return "must not be above maxAngle (" + engine::detail::NumberText(s.maxAngle) +
                   "), got " + engine::detail::NumberText(s.minAngle);
        });
    }
};

}  // namespace game::bowhold
