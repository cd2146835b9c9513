#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct AudioDevice;

/// Decoded sound (WAV, OGG, ...) ready to play, shared by every source that plays it. Without
/// an audio device a clip keeps only its length (read from WAV headers; other formats are 0 s).
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// By resource path ("Audio/Tap" tries <assets>/Audio/Tap.ogg, .wav, then the path itself);
    /// the same clip while anyone holds it. Throws `AudioError`.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    /// From a file. Throws `AudioError`.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    /// From the bytes of a sound file in memory. Throws `AudioError`.
    static std::shared_ptr<AudioClip> FromMemory(std::span<const uint8_t> bytes, std::string name);

    const std::string& GetName() const { return name_; }
    /// Seconds at pitch 1.
    float Length() const { return length_; }
    /// The decoded chunk in the device's format; null without a device.
    void* Chunk() const { return chunk_; }

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> FromRw(void* rw, std::string name);

    std::string name_;
    float length_ = 0.0f;
    void* chunk_ = nullptr;
    std::shared_ptr<AudioDevice> device_;
};

}  // namespace engine
