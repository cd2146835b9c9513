#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Fields.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class ImageType { Simple, Filled };
std::span<const EnumName<ImageType>> EnumNames(ImageType);

/// How a filled image grows with its fill amount.
enum class FillMethod {
    /// From the left (origin 0) or the right (origin 1).
    Horizontal,
    /// From the bottom (origin 0) or the top (origin 1).
    Vertical,
    /// A sweep about the centre starting at the top (origin 0), right (1), bottom (2) or left (3).
    Radial360,
};
std::span<const EnumName<FillMethod>> EnumNames(FillMethod);

/// A point of image geometry: local position (canvas units) and texture coordinate (v = 0 at
/// the top row).
struct UiVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
};

/// Two triangles covering `rect`, the whole texture mapped onto it.
std::vector<UiVertex> QuadGeometry(const Rect& rect);

/// A rectangle in a colour or showing a sprite, optionally filled partially.
class UiImage : public Graphic {
public:
    /// Resource path of the sprite (a PNG under the assets root, without extension); empty draws
    /// plain colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// See `FillMethod`. Default 0.
    int fillOrigin = 0;
    /// 0 to 1; used when `type` is `Filled`. Default 1.
    float fillAmount = 1.0f;
    /// Direction of a radial sweep. Default true.
    bool fillClockwise = true;

    float GetFillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetSprite(std::string resourcePath);
    /// The loaded sprite, or null for plain colour; loads `sprite` on first use (throws
    /// `UiAssetError` when it cannot be read).
    std::shared_ptr<const Bitmap> SpriteBitmap() const;

    /// Triangles (three vertices each) covering the drawn part of `rect`.
    std::vector<UiVertex> BuildGeometry(const Rect& rect) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("color", &UiImage::color);
        f.Field("raycastTarget", &UiImage::raycastTarget);
        f.Field("sprite", &UiImage::sprite);
        f.Field("type", &UiImage::type);
        f.Field("fillMethod", &UiImage::fillMethod);
        f.Field("fillOrigin", &UiImage::fillOrigin);
        f.Field("fillAmount", &UiImage::fillAmount);
        f.Field("fillClockwise", &UiImage::fillClockwise);
    }

private:
    mutable std::shared_ptr<const Bitmap> loaded_;
    mutable std::string loadedPath_;
};

}  // namespace engine
