/*
 * Builds a whole WAV file in memory, a 44-byte header followed by signed 16-bit samples, so a test
 * needs no sound asset.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport {

/// A mono 16-bit WAV of a 440 Hz tone.
inline std::vector<uint8_t> ToneWav(float seconds, int rate = 22050) {
    // A part of a frame is cut off. Half a second at 22050 gives 11025 frames, 22050 data bytes
    // and 22094 bytes in all.
    const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    const uint32_t dataBytes = frames * 2;
    std::vector<uint8_t> out(44 + dataBytes);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36.
    put32(4, 36 + dataBytes);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<uint32_t>(rate));
    put32(28, static_cast<uint32_t>(rate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<int16_t>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / rate));
        put16(44 + i * 2, static_cast<uint16_t>(s));
    }
    return out;
}

}  // namespace testsupport
