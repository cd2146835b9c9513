#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Failure to load a sprite or a font.
class UiAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// RGBA pixels, 8 bits per channel, rows from the top. Shared between the elements that show it;
/// the UI renderer uploads it to a texture on first draw and drops the texture with it.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// A PNG (or any format stb_image reads) from a file path; throws `UiAssetError`.
    static std::shared_ptr<const Bitmap> LoadFile(const std::string& path);
    /// A sprite by resource path ("UI/Sprites/Frame" is <assets>/UI/Sprites/Frame.png), loaded
    /// once while anyone holds it; throws `UiAssetError`.
    static std::shared_ptr<const Bitmap> LoadSprite(std::string_view resourcePath);
};

}  // namespace engine
