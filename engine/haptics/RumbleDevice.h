#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Something that rumbles: two motors (low and high frequency), strengths 0 to 1.
class IRumbleDevice {
public:
    virtual ~IRumbleDevice() = default;
    /// Replaces any running rumble; `seconds` 0 stops.
    virtual void Rumble(float low, float high, float seconds) = 0;
};

/// The first connected game controller that can rumble (SDL), or null when there is none.
/// Initialises SDL's game-controller subsystem for its lifetime.
std::unique_ptr<IRumbleDevice> OpenControllerRumble();

}  // namespace engine
