#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// The open SDL_mixer device. Clips hold it so it closes only after the last chunk is freed.
struct AudioDevice {
    /// Opens the default driver, then the dummy driver; null (after one warning) when neither
    /// opens.
    static std::shared_ptr<AudioDevice> Open();
    /// The device while anyone holds it, else null.
    static std::shared_ptr<AudioDevice> Current();
    ~AudioDevice();

    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    int voices = 0;
    std::string driver;
};

}  // namespace engine
