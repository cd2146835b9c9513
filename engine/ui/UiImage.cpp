/*
 * Turns an image's fill settings into triangles and resolves its sprite path to a bitmap.
 * BuildGeometry chooses between a full quad, a cropped quad and a radial fan, all described in
 * fractions of the rect from (0, 0) at its bottom-left to (1, 1). At maps such a fraction to both
 * position and texture coordinate, so a partial fill cuts the sprite instead of squeezing it.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::span<const EnumName<ImageType>> EnumNames(ImageType) {
    static constexpr EnumName<ImageType> names[] = {{"Simple", ImageType::Simple},
                                                    {"Filled", ImageType::Filled}};
    return names;
}

std::span<const EnumName<FillMethod>> EnumNames(FillMethod) {
    static constexpr EnumName<FillMethod> names[] = {{"Horizontal", FillMethod::Horizontal},
                                                     {"Vertical", FillMethod::Vertical},
                                                     {"Radial360", FillMethod::Radial360}};
    return names;
}

namespace {

UiVertex At(const Rect& rect, Vec2 f) {
    // v is flipped because positions grow upwards while v = 0 is the top row: the bottom edge, f.y
    // = 0, gets v = 1.
    return {rect.min + f * rect.size, {f.x, 1.0f - f.y}};
}

void Quad(std::vector<UiVertex>& out, const Rect& rect, Vec2 lo, Vec2 hi) {
    const UiVertex a = At(rect, lo), b = At(rect, {hi.x, lo.y}), c = At(rect, hi),
                   d = At(rect, {lo.x, hi.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

/// The point of the rectangle's outline (in fractions) in direction `angle` from the centre.
Vec2 OutlinePoint(float angle) {
    const Vec2 dir(std::cos(angle), std::sin(angle));
    // Dividing by the larger component pushes the unit circle out to the square: at 45 degrees
    // both are 0.707, giving the corner (1, 1).
    const float extent = std::max(std::abs(dir.x), std::abs(dir.y));
    return Vec2(0.5f) + dir * (0.5f / extent);
}

void Radial(std::vector<UiVertex>& out, const Rect& rect, float amount, int origin,
            bool clockwise) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float start = kPi * 0.5f - static_cast<float>(origin % 4) * kPi * 0.5f;
    const float sweep = amount * 2.0f * kPi * (clockwise ? -1.0f : 1.0f);
    // A full turn has 32 triangles; an amount of 0.25 gives 8, and the minimum of 1 covers tiny
    // amounts.
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * 32.0f)));
    const UiVertex centre = At(rect, Vec2(0.5f));
    for (int i = 0; i < steps; ++i) {
        const float a0 = start + sweep * static_cast<float>(i) / steps;
        const float a1 = start + sweep * static_cast<float>(i + 1) / steps;
        out.insert(out.end(), {centre, At(rect, OutlinePoint(a0)), At(rect, OutlinePoint(a1))});
    }
}

}  // namespace

std::vector<UiVertex> QuadGeometry(const Rect& rect) {
    std::vector<UiVertex> out;
    Quad(out, rect, Vec2(0.0f), Vec2(1.0f));
    return out;
}

void UiImage::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::SetSprite(std::string resourcePath) {
    sprite = std::move(resourcePath);
}

std::shared_ptr<const Bitmap> UiImage::SpriteBitmap() const {
    if (sprite.empty())
        return nullptr;
    // Comparing paths also catches direct writes to the public field. If loading throws,
    // loadedPath_ keeps its old value, so the next call tries again.
    if (!loaded_ || loadedPath_ != sprite) {
        loaded_ = Bitmap::LoadSprite(sprite);
        loadedPath_ = sprite;
    }
    return loaded_;
}

std::vector<UiVertex> UiImage::BuildGeometry(const Rect& rect) const {
    std::vector<UiVertex> out;
    // Clamped again because fillAmount is public and can bypass SetFillAmount.
    const float amount = type == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f)
        return out;
    if (type == ImageType::Simple || amount >= 1.0f) {
        Quad(out, rect, Vec2(0.0f), Vec2(1.0f));
        return out;
    }
    // For the straight fills any origin but 1 counts as 0. Horizontal at 0.25 covers x 0 to 0.25,
    // or 0.75 to 1 from the far side.
    const bool fromFar = fillOrigin == 1;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            Quad(out, rect, {fromFar ? 1.0f - amount : 0.0f, 0.0f},
                 {fromFar ? 1.0f : amount, 1.0f});
            break;
        case FillMethod::Vertical:
            Quad(out, rect, {0.0f, fromFar ? 1.0f - amount : 0.0f},
                 {1.0f, fromFar ? 1.0f : amount});
            break;
        case FillMethod::Radial360:
            Radial(out, rect, amount, fillOrigin, fillClockwise);
            break;
    }
    return out;
}

}  // namespace engine
