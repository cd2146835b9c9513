#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/resources/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Bitmap;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
/// Inline so that users of the label need not link the UI library.
inline std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor) {
    static constexpr EnumName<TextAnchor> names[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    };
    return names;
}

/// A text label drawn with SDL2_ttf. The text may hold colour tags
/// ("<color=#rrggbbaa>...</color>", colour names, "<b>", "<i>"); text outside tags has the
/// label's colour. The label is drawn at its natural size, aligned inside its rectangle.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// Height of a line in canvas units. Default 32.
    int fontSize = 32;
    /// Path of a TrueType file; empty is the default font.
    std::string font;
    /// Default middle centre.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Tags are read (else drawn as written). Default true.
    bool richText = true;

    /// The label rasterised at `pixelsPerUnit` pixels per canvas unit, drawn with the label's
    /// colour except its alpha (applied when drawing). Cached while the text, size, colour and
    /// alignment stay the same. Throws `UiAssetError` when the font cannot be opened.
    std::shared_ptr<const Bitmap> Rasterize(float pixelsPerUnit) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("text", &Text::text);
        f.Field("color", &Text::color);
        f.Field("raycastTarget", &Text::raycastTarget);
        f.Field("fontSize", &Text::fontSize);
        f.Field("font", &Text::font);
        f.Field("alignment", &Text::alignment);
        f.Field("richText", &Text::richText);
    }

    std::string text;

private:
    struct CacheKey {
        std::string text;
        std::string font;
        int pixelSize = 0;
        Vec3 rgb{0.0f};
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool richText = true;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cacheKey_;
    mutable std::shared_ptr<const Bitmap> cache_;
};

}  // namespace engine
