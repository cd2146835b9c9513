/*
 * Decodes image files into RGBA bitmaps and shares sprites through a cache of weak references,
 * which lets a bitmap go when its last holder does.
 */
#include "engine/ui/Bitmap.h"

#include <map>
#include <mutex>

#include <stb_image.h>

#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<const Bitmap> Bitmap::LoadFile(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, so 100 × 50 pixels fill 20,000
    // bytes; `channels` only reports the file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr)
        throw UiAssetError("cannot load image '" + path + "': " + stbi_failure_reason());
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return bitmap;
}

std::shared_ptr<const Bitmap> Bitmap::LoadSprite(std::string_view resourcePath) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const Bitmap>, std::less<>> cache;
    // Held through the load, so two threads asking for one sprite do not decode it twice.
    std::lock_guard lock(mutex);
    auto it = cache.find(resourcePath);
    if (it != cache.end()) {
        if (auto alive = it->second.lock())
            return alive;
    }
    std::string file = Resources::Root() + "/" + std::string(resourcePath);
    if (!file.ends_with(".png"))
        file += ".png";
    auto bitmap = LoadFile(file);
    cache[std::string(resourcePath)] = bitmap;
    return bitmap;
}

}  // namespace engine
