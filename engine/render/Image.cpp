/*
 * Writes an RGBA image, four bytes per pixel, to a PNG file and counts its colours. Writing throws
 * RenderError on a bad size or a failed write.
 */
#include "engine/render/Image.h"

#include <unordered_set>

#include <stb_image_write.h>

#include "engine/render/RenderError.h"

namespace engine {

void Image::WritePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        throw RenderError("Cannot write an empty image to '" + path + "'");
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0)
        throw RenderError("Cannot write the PNG file '" + path + "'");
}

// Packs red, green and blue into one 24-bit key, so pixels differing only in alpha count once; an
// empty image gives 0.
size_t Image::DistinctColors() const {
    std::unordered_set<uint32_t> colors;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        colors.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16));
    return colors.size();
}

}  // namespace engine
