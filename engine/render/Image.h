#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// RGBA8 pixels, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// Writes a PNG; throws `RenderError` when the file cannot be written.
    void WritePng(const std::string& path) const;
    /// Number of different RGB values (alpha ignored).
    size_t DistinctColors() const;
};

}  // namespace engine
