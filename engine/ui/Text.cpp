/*
 * Rasterises a label through the tag parser and the font, keeping the latest bitmap.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine {

std::shared_ptr<const Bitmap> Text::Rasterize(float pixelsPerUnit) const {
    // Alpha is left out of the key, so fading reuses the bitmap.
    CacheKey key{text,
                 font,
                 std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit))),
                 Vec3(color),
                 alignment,
                 richText};
    if (cache_ && key == cacheKey_)
        return cache_;
    const Vec4 base(Vec3(color), 1.0f);
    std::vector<TextRun> runs =
        richText ? ParseRichText(text, base) : std::vector<TextRun>{{text, base}};
    auto loaded = Font::Load(font.empty() ? Font::DefaultPath() : font, key.pixelSize);
    // Anchors are declared row by row, so the remainder is the column: MiddleRight is 5, and 5 % 3
    // = 2.
    cache_ = std::make_shared<Bitmap>(loaded->Rasterize(runs, static_cast<int>(alignment) % 3));
    cacheKey_ = std::move(key);
    return cache_;
}

}  // namespace engine
